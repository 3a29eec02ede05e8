// The timing of held list buttons, of writing the reader's place and of the automatic page turn,
// each driven by a clock the test sets, also across the clock's wrap-around.
#include "states/AutoTurn.h"
#include "states/HoldRepeat.h"
#include "states/PlaceSaveTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const Uint32 STARTS[] = { 1000, 0xFFFFFFFFu - 700 };
// The bounds and the starting interval of the reader's page turn.
const int SHORTEST = 2;
const int LONGEST = 120;

}

TEST(HoldRepeat, RepeatsAfter400MsThenFasterDownTo50Ms)
{
    const std::vector<Uint32> delays { 400, 150, 130, 110, 90, 70, 50, 50, 50 };
    for (Uint32 start : STARTS) {
        SCOPED_TRACE(start);
        HoldRepeat repeat;
        EXPECT_EQ(repeat.wait(start), HoldRepeat::NOT_HELD);
        EXPECT_FALSE(repeat.due(start + 100000));
        repeat.hold(start);
        Uint32 now = start;
        for (Uint32 delay : delays) {
            SCOPED_TRACE(delay);
            EXPECT_FALSE(repeat.due(now + delay - 1));
            EXPECT_EQ(repeat.wait(now + delay - 1), 1u);
            EXPECT_TRUE(repeat.due(now + delay));
            EXPECT_EQ(repeat.wait(now + delay + 5), 0u);
            // The next wait counts from when the repeat was acted on, however late.
            now += delay + 3;
            repeat.repeated(now);
        }
        // Releasing and holding again starts over with the long wait.
        repeat.release();
        EXPECT_FALSE(repeat.due(now + 1000));
        repeat.hold(now);
        EXPECT_FALSE(repeat.due(now + 399));
        EXPECT_TRUE(repeat.due(now + 400));
    }
}

TEST(PlaceSaveTimer, WritesThirtySecondsAfterTheFirstUnwrittenMove)
{
    for (Uint32 start : STARTS) {
        SCOPED_TRACE(start);
        PlaceSaveTimer timer;
        EXPECT_FALSE(timer.due(start + 100000));
        EXPECT_EQ(timer.wait(start), PlaceSaveTimer::NOTHING_DUE);

        // One move, then rest: written once the place has rested 30 s.
        timer.moved(start);
        EXPECT_FALSE(timer.due(start + 29999));
        EXPECT_EQ(timer.wait(start + 20000), 10000u);
        EXPECT_TRUE(timer.due(start + 30000));
        timer.clear();
        EXPECT_FALSE(timer.due(start + 90000));

        // Reading on, a page every 10 s: later moves do not put the write off, so no more than
        // 30 s of reading is lost, and the writes come 30 s apart.
        std::vector<Uint32> writes;
        for (Uint32 t = 40000; t <= 160000; t += 10000) {
            if (timer.due(start + t)) {
                writes.push_back(t);
                timer.clear();
            }
            timer.moved(start + t);
        }
        EXPECT_EQ(writes, (std::vector<Uint32> { 70000, 100000, 130000, 160000 }));
    }
}

TEST(AutoTurn, TurnsEachIntervalFromTheLastTurnUntilStopped)
{
    for (Uint32 start : STARTS) {
        SCOPED_TRACE(start);
        AutoTurn turn(SHORTEST, LONGEST, 5);
        EXPECT_EQ(turn.get_interval(), 5);
        EXPECT_FALSE(turn.due(start + 100000));
        EXPECT_EQ(turn.wait(start), AutoTurn::NOT_RUNNING);

        turn.start(start);
        EXPECT_TRUE(turn.is_running());
        EXPECT_FALSE(turn.due(start + 4999));
        EXPECT_EQ(turn.wait(start + 1000), 4000u);
        EXPECT_TRUE(turn.due(start + 5000));
        turn.turned(start + 5010);
        EXPECT_FALSE(turn.due(start + 10009));
        EXPECT_TRUE(turn.due(start + 10010));

        // A new interval counts from the last turn.
        turn.set_interval(8);
        EXPECT_FALSE(turn.due(start + 13009));
        EXPECT_TRUE(turn.due(start + 13010));

        turn.stop();
        EXPECT_FALSE(turn.is_running());
        EXPECT_FALSE(turn.due(start + 100000));
    }
}

TEST(AutoTurn, IntervalStepsBySecondsThenFivesWithinTwoTo120)
{
    AutoTurn turn(SHORTEST, LONGEST, 300);
    EXPECT_EQ(turn.get_interval(), LONGEST);
    std::vector<int> shorter;
    turn.set_interval(30);
    for (int i = 0; i < 22; i++) {
        turn.shorten();
        shorter.push_back(turn.get_interval());
    }
    EXPECT_EQ(shorter, (std::vector<int> { 25, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 2, 2 }));

    std::vector<int> longer;
    turn.set_interval(18);
    for (int i = 0; i < 24; i++) {
        turn.lengthen();
        longer.push_back(turn.get_interval());
    }
    EXPECT_EQ(longer, (std::vector<int> { 19, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105,
                          110, 115, 120, 120, 120 }));

    turn.set_interval(0);
    EXPECT_EQ(turn.get_interval(), SHORTEST);
    turn.set_interval(1000);
    EXPECT_EQ(turn.get_interval(), LONGEST);
}

// A clock set back (SDL's clock may follow the wall clock) starts each count afresh: nothing falls
// due at once, and nothing waits for the time stepped back to come round again.
TEST(ClockSetBack, EveryTimerStartsAfresh)
{
    const Uint32 start = 1000000;
    const Uint32 back = start - 600000;

    PlaceSaveTimer timer;
    timer.moved(start);
    EXPECT_FALSE(timer.due(back));
    EXPECT_EQ(timer.wait(back), PlaceSaveTimer::PERIOD);
    EXPECT_TRUE(timer.due(back + PlaceSaveTimer::PERIOD));

    AutoTurn turn(SHORTEST, LONGEST, 5);
    turn.start(start);
    EXPECT_FALSE(turn.due(back));
    EXPECT_EQ(turn.wait(back), 5000u);
    EXPECT_TRUE(turn.due(back + 5000));

    HoldRepeat repeat;
    repeat.hold(start);
    EXPECT_FALSE(repeat.due(back));
    EXPECT_TRUE(repeat.due(back + HoldRepeat::FIRST_DELAY));
}

// A write that failed is due again a period after it failed, for as long as it keeps failing.
TEST(PlaceSaveTimer, AFailedWriteIsTriedAgainAPeriodLater)
{
    for (Uint32 start : STARTS) {
        SCOPED_TRACE(start);
        PlaceSaveTimer timer;
        timer.moved(start);
        ASSERT_TRUE(timer.due(start + 30000));
        timer.failed(start + 30000);
        EXPECT_TRUE(timer.has_unsaved());
        EXPECT_FALSE(timer.due(start + 59999));
        EXPECT_TRUE(timer.due(start + 60000));
        timer.clear();
        EXPECT_FALSE(timer.due(start + 200000));
    }
}

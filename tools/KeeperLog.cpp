/*
 * Builds the sample book from fixed phrase lists: text() walks the 365 days of a non-leap year in
 * order and calls day_entry for each, passing it one shared Choices generator. Each entry draws
 * its weather, ships, task and part of its thought from that generator in a fixed order, so the
 * whole book depends on the seed and on the exact sequence of draws; adding, removing or
 * reordering one draw changes every later day. Events come from the day number alone, so they fall
 * on the same days whatever is drawn.
 */
#include "tools/KeeperLog.h"

#include <cstdint>
#include <vector>

namespace {

// A small linear congruential generator: the same seed gives the same book on every machine.
class Choices {
public:
    explicit Choices(uint32_t seed)
        : state(seed)
    {
    }
    uint32_t next()
    {
        // Unsigned arithmetic wraps, so this is the recurrence modulo 2^32 and gives the same
        // numbers on every platform.
        state = state * 1664525u + 1013904223u;
        // The low 8 bits are dropped, since in a generator with a power-of-two modulus the lowest
        // bits repeat with the shortest periods; the result lies in 0 to 2^24-1.
        return state >> 8;
    }
    // n must be positive, as zero would divide by zero; the result is in 0 to n-1, so next()
    // returning 1000 with n 12 gives 4.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    // Consumes exactly one draw; the list must not be empty.
    const char* pick(const std::vector<const char*>& list) { return list[below(static_cast<int>(list.size()))]; }

private:
    uint32_t state;
};

const char* const MONTHS[12] = { "January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December" };
// February has 28 days, so the year has 365 days, numbered 0 to 364 by text().
const int MONTH_DAYS[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

const std::vector<const char*> WINDS = { "A light breeze", "A steady wind", "A fresh wind", "A cold wind",
    "A gusty wind", "Hardly a breath of wind", "A strong wind", "A soft, warm wind" };
const std::vector<const char*> DIRECTIONS = { "north", "north-east", "east", "south-east", "south",
    "south-west", "west", "north-west" };
const std::vector<const char*> SKIES = { "under a clear sky", "with low grey cloud", "with high thin cloud",
    "with showers passing over the headland", "with a bank of fog lying offshore", "with rain from first light",
    "with broken cloud and long spells of sun", "under a heavy, bruised sky" };
const std::vector<const char*> SEAS = { "The sea was calm and the colour of slate.",
    "The sea ran in long, lazy swells.", "A short, choppy sea broke white on the reef.",
    "The sea was rough by noon and rougher by evening.", "The water lay so still that the rocks doubled in it.",
    "Big rollers came in from the west and boomed in the caves below the tower.",
    "The tide ran hard around the point all afternoon.", "The sea was restless without being wild." };
const std::vector<const char*> AIRS = { "My breath showed in the lamp room at dawn.",
    "It was warm enough to leave the door of the store open.", "The glass fell a little through the day.",
    "The glass rose steadily, which I take as a good sign.", "The air smelled of salt and wet stone.",
    "By evening the windows of the gallery were crusted with salt.",
    "Gulls sat on the rail and would not be moved.", "The swifts were back over the cliff." };

const std::vector<const char*> SHIPS = { "the coaster Rosalind, deep with timber",
    "a trawler from the harbour, her nets hung out to dry", "the mail steamer, smoke flat behind her",
    "a small yacht that tacked in close to look at the tower", "the tug Patience towing an empty barge",
    "a grain ship riding high and empty", "two fishing boats working the bank together",
    "a grey naval cutter that did not answer my signal", "the ferry on her way to the islands",
    "a schooner under full sail, a rare sight now", "an oil tanker keeping well out",
    "the pilot boat, which waved" };
const std::vector<const char*> TASKS = { "Cleaned the lens, every prism, and polished the brass.",
    "Trimmed the wicks and filled the reservoir.", "Wound the clockwork that turns the light.",
    "Scraped and painted the north side of the gallery rail.",
    "Carried paraffin up from the store, eight cans.", "Repaired the hinge on the door of the oil room.",
    "Swept the stair from top to bottom.", "Checked the fog signal and oiled its bearings.",
    "Mended a pane in the lantern that the wind had cracked.", "Dug over the vegetable patch behind the wall.",
    "Mended the fence around the goat's field.", "Wrote up the weather returns for the month so far.",
    "Counted the stores and found we are short of lamp glasses.", "Whitewashed the wall of the cottage." };
const std::vector<const char*> TASK_NOTES = { "It took the whole morning.", "It went quicker than I feared.",
    "My hands are still black from it.", "I stopped twice to watch the sea.",
    "The work is dull, but the light depends on it.", "The cat supervised.", "I sang while I worked; no one heard.",
    "I shall have to do it again within the week." };
const std::vector<const char*> THOUGHTS = {
    "I have been thinking that a light is a kind of promise made to strangers.",
    "Nobody thanks a lighthouse. That is as it should be; the ships that pass safely never know how near they came.",
    "The first hour of the night watch is the loneliest, and the last the most beautiful.",
    "There is a particular silence after a gale, as if the whole coast were holding its breath.",
    "I tried to count the stars over the reef and gave up somewhere past three hundred.",
    "My father kept this light before me. I find his initials scratched in the window frames, and add none of my own.",
    "A letter would be welcome. Even a bill would be welcome.",
    "The turning of the lens makes a sound like someone whispering in another room.",
    "I read for an hour by the kitchen stove. The book was about deserts, which seemed a fair exchange.",
    "Some nights I feel the tower sway. The engineers say it cannot. The engineers do not live here.",
    "The goat ate one of my socks. I have decided not to take it personally.",
    "At dusk the sea and sky were the same colour, and the islands seemed to float between them.",
    "I wonder sometimes who watches the ships I watch, further down the coast, and whether they wonder about me.",
    "Time here is measured in tides and wicks, not in hours.",
    "I dreamt of a city with no sea at all. I woke relieved.",
    "The light is not mine. I only keep it, which is different and, I think, better.",
    "A seal lay on the slipway for most of the afternoon, looking at me as though I were the curiosity.",
    "When the fog comes in, the world shrinks to the size of the gallery, and the horn is the only thing that speaks.",
    "I found a glass float on the shingle, green and whole, and set it on the kitchen sill.",
    "The wind has a voice of its own in every window. I am beginning to know them apart.",
    "Out here even a cup of tea feels like an event.",
    "I walked the length of the island at low water and did not meet a single footprint but my own.",
    "The oldest log books in the cupboard are written in a careful, sloping hand. The weather in them is the same as mine.",
    "Tonight the beam swept over a boat with no lights. I watched until I was sure she was only a shadow.",
};
const std::vector<const char*> EVENTS = {
    "The supply boat came in on the morning tide with flour, paraffin, potatoes and a parcel of newspapers three weeks old.",
    "The inspector visited. He ran a white glove along the lens, found nothing on it, and seemed disappointed.",
    "A letter from my sister: the children are well, the roof still leaks, and she asks when I will come home.",
    "Two walkers crossed at low water and asked to see the lamp. I showed them, and they stayed for soup.",
    "The doctor's boat called on its round. He listened to my chest and told me to eat more green things.",
    "A storm brought down part of the old boundary wall. It will wait for better weather.",
    "The relief keeper arrived for his fortnight. It was strange to hear another voice on the stair.",
    "Found a message in a bottle, but the paper inside was only a shopping list. I kept it all the same.",
};

// Writes one day: a dated heading, a weather paragraph, the ships, a task, an event on some days,
// a thought and the closing line, each followed by a blank line. month is 0-based and day 1-based;
// day_of_year picks the event and steers the thought.
std::string day_entry(Choices& choices, int day_of_year, int month, int day)
{
    std::string out;
    out += std::string(MONTHS[month]) + " " + std::to_string(day) + "\n\n";

    // One choice a statement: the operands of + are evaluated in no fixed order, and the book must be
    // the same whichever compiler made the tool. Drawn last to first, the order the book was first made in.
    const char* air = choices.pick(AIRS);
    const char* sea = choices.pick(SEAS);
    const char* sky = choices.pick(SKIES);
    const char* direction = choices.pick(DIRECTIONS);
    const char* wind = choices.pick(WINDS);
    out += std::string(wind) + " from the " + direction + ", " + sky + ". " + sea + " " + air + "\n\n";

    // 0 to 3 ships; with 0 nothing more is drawn here, so quiet days use one draw fewer than the
    // others.
    int ship_count = choices.below(4);
    if (ship_count == 0) {
        out += "No ships today. The horizon was empty from morning to night.\n\n";
    } else {
        // Indexed by ship_count, which is 1 to 3 in this branch, so the empty first entry is never
        // used.
        const char* const counts[4] = { "", "One ship passed: ", "Two ships passed: ", "Three ships passed: " };
        out += counts[ship_count];
        // Consecutive entries of the list, so no ship is named twice in one day.
        int first = choices.below(static_cast<int>(SHIPS.size()));
        // Names step 5 through the 12-entry list, and 5 and 12 share no factor, so three steps
        // never repeat a ship; with first 9 the names are entries 9, 2 and 7.
        for (int k = 0; k < ship_count; k++) {
            // Joins the names as "A and B" for two ships and "A; B; and C" for three: the last
            // join of three gets "; and ", any earlier one "; ".
            if (k > 0)
                out += k < ship_count - 1 ? "; " : ship_count == 2 ? " and " : "; and ";
            out += SHIPS[(first + k * 5) % SHIPS.size()];
        }
        out += ".\n\n";
    }

    // Two separate statements keep the note drawn before the task; swapping them would change this
    // and every later entry.
    const char* task_note = choices.pick(TASK_NOTES);
    const char* task = choices.pick(TASKS);
    out += std::string(task) + " " + task_note + "\n\n";

    // Days 4, 13, 22 and so on up to 364 get an event, 41 in all; day_of_year / 9 runs through the
    // list in order and repeats every 8 events, so day 13 gives entry 1 and day 364 gives entry 40
    // % 8 = 0.
    if (day_of_year % 9 == 4)
        out += std::string(EVENTS[(day_of_year / 9) % EVENTS.size()]) + "\n\n";

    // Stepping 7 a day through the 24 thoughts, plus a drawn 0 to 2, keeps neighbouring days apart
    // while still varying the pick; day 10 gives 70 to 72, that is thought 22, 23 or 0.
    out += std::string(THOUGHTS[(day_of_year * 7 + choices.below(3)) % THOUGHTS.size()]) + "\n\n";
    out += "Light lit at sunset; extinguished at sunrise. All well.\n\n";
    return out;
}

}

namespace keeper_log {

// Builds the whole book in one string: the title, then each month's name as a heading followed by
// its days.
std::string text()
{
    std::string out = "THE KEEPER'S YEAR\n\nA lighthouse log, kept from the first of January to the last of December.\n\n\n";
    // The fixed seed is what makes every build write the same book; changing it changes every
    // entry.
    Choices choices(20240611u);
    // Counts 0 to 364 across the whole year without restarting each month; the post-increment
    // passes the current day, then moves on.
    int day_of_year = 0;
    for (int month = 0; month < 12; month++) {
        out += std::string(MONTHS[month]) + "\n\n\n";
        for (int day = 1; day <= MONTH_DAYS[month]; day++)
            out += day_entry(choices, day_of_year++, month, day);
    }
    out += "Here ends the log of this year. The lamp is trimmed, the stair is swept, and the light goes on.\n";
    return out;
}

}

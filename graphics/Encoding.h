#pragma once

// How a document's bytes are read.
enum Encoding {
    ENCODING_LATIN1 = 0,
    ENCODING_UTF8 = 1
};

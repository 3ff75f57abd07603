#pragma once

class PostingRun;

// Gives the document the next serial number of its kind from the kind's counter.
class SerialNumberStep
{
public:
    static bool setDocumentNumber(PostingRun &run);
};

#pragma once

class PostingRun;

// The first step of every posting: no confirmed document may be dated later, the date may not
// be in the future nor in a closed month; an open last month is closed first when the document
// is dated on or after the start of the current month.
class DateCheckStep
{
public:
    static bool checkDate(PostingRun &run);
};

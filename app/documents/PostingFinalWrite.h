#pragma once

class PostingRun;
class Property;

// After every step succeeded: the finishing touches of product and fixed-asset documents, the
// write of the document as confirmed (a fixed-asset document with its asset), the editor's
// refresh and the change notifications, all before the transaction commits.
class PostingFinalWrite
{
public:
    static bool write(PostingRun &run);

private:
    static void finalizeProductDocument(PostingRun &run);
    static void finalizePropertyDocument(PostingRun &run);
    static bool writeDocument(PostingRun &run);
    static bool writePropertyDocument(PostingRun &run);
    static bool storeSoldDate(PostingRun &run, Property &asset);
    static void postNotifications(const PostingRun &run);
};

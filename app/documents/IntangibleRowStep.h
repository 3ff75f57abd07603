#pragma once

class PostingRun;

// The intangible mark of every row's product as stored now, read inside the posting's
// transaction: the product list beside the form, or another process, may have set it or taken it
// off since the rows were entered. A document that moves stock never holds an intangible product,
// and a sale of intangibles only holds products marked intangible that hold no stock. A file of an
// earlier version may hold stock of a marked product: the words say where, and that taking the
// mark off in Products makes it goods again (and, where nothing of it can leave a warehouse, that
// a purchase or an addition brings the stock back). A row whose product or warehouse is no longer
// stored is refused by every kind (DeletedRowRecords).
class IntangibleRowStep
{
public:
    // Puts the stored mark into each row's product; refuses, naming the rows, a row its kind does
    // not take, each with the words of where it goes, and a row of a product or warehouse deleted
    // since.
    static bool readMarks(PostingRun &run);
};

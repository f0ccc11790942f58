#pragma once
// Getting values out of store files the game cannot simply open: files cut short, damaged files
// that were set aside, and files this run may not write (read-only, or locked by another copy of
// the game). Only the store uses this.
#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/store/store.hpp"

namespace engine::store_file {

// Empty when the file's length is what its header says (page count x page size), else what is
// wrong. A file with a write-ahead log or a hot journal beside it may be in the middle of a
// checkpoint or a rollback, which SQLite finishes itself, so it is not judged.
std::string SizeProblem(const std::string& path);

struct Readable {
    Store::Entries entries;
    std::size_t badRows = 0;  // rows that are not a value of this store, or could not be read
    std::string why;          // set when nothing at all could be read
};

// Every value SQLite can still read from the store at `path` with its side files. It works on a
// copy in a private temporary directory, so the file and its journals stay exactly as found and a
// lock held on them by another process does not stop it.
Readable ReadWhatCanBeRead(const std::string& path);

// Scans the table kv of `db` from both ends, so that a damaged page in the middle loses only the
// rows it held. Rows that are not a value of this store are counted and, when `badKeys` is given,
// their keys are kept (copies, to be freed with sqlite3_value_free) so they can be set aside.
// Returns the SQLite code of the first failure, SQLITE_OK when every row was read.
int ScanRows(sqlite3* db, Readable& out, std::vector<sqlite3_value*>* badKeys);

// Moves the rows with `badKeys` from the table kv of `db` into "<path>.corrupt-<N>", a database of
// its own, in one transaction. Returns that name, or empty with `why` set when it failed (the rows
// then stay where they were, unread).
std::string SetRowsAside(sqlite3* db, const std::string& path, const std::vector<sqlite3_value*>& badKeys,
                         std::string& why);

}  // namespace engine::store_file

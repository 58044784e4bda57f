#pragma once

namespace plinth::online {

/// The store's files, as SQLite's default VFS has them but for two things, each in a VFS of its own name.
///
/// A read-only connection opened through `Reading()` reads its main file's pages through the SharedMap that is being
/// opened on its thread (see SharedMap::Opening).
///
/// What a connection opened through `Writing()` writes to its log is gathered, and reaches the file in a few large
/// writes when the log is synced, once a commit: SQLite writes two pieces a page, its header and then the page, each
/// in a call of its own, and a commit of new accounts holds a page for each in every index of random keys.
namespace store_files {

const char* Reading();
const char* Writing();

}  // namespace store_files
}  // namespace plinth::online

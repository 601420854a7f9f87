#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/Database.h"

namespace standin {

using Value = engine::Database::Value;
/// A row by its column names, which is also an object of a reply.
using Record = std::map<std::string, Value>;

/// A database that throws `std::runtime_error` for whatever fails.
class Store {
public:
    using Values = std::vector<Value>;

    /// A failure that may pass, such as a full disk.
    struct Unwritable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    Store(const std::filesystem::path& file, engine::Database::Access access);

    void runScript(const std::string& sql);
    void run(std::string_view sql, const Values& values = {});
    /// Keeps all that `work` changed, or nothing if it throws.
    void transact(const std::function<void()>& work);

    std::vector<Record> rows(std::string_view sql, const Values& values = {});
    /// The first row; empty if there is none.
    Record row(std::string_view sql, const Values& values = {});
    /// The one value that the query selects; 0 for NULL or no row.
    std::int64_t number(std::string_view sql, const Values& values = {});

private:
    void check(const engine::Database::Status& status) const;

    std::filesystem::path file_;
    engine::Database database_;
};

}  // namespace standin

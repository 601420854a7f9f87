#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One connection to an SQLite file. Failures are answered, never thrown or logged.
class Database {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    /// A result row, valid during the callback that is given it. NULL reads as "" or 0.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

        int columnCount() const;
        std::string_view name(int column) const;
        bool isNull(int column) const;
        std::string text(int column) const;
        std::int64_t integer(int column) const;
        Value value(int column) const;

    private:
        sqlite3_stmt* statement_;
    };

    struct Status {
        int code = 0;  ///< SQLite's result code.
        std::string message;

        explicit operator bool() const { return code == 0; }
        /// The file is no database, or a broken one.
        bool isDamage() const;
        /// The statement was sound, but the file could not be written just now.
        bool isUnwritable() const;
    };

    enum class Access { ReadOnly, ReadWrite, Create };
    using RowReader = std::function<void(const Row&)>;

    Status open(const std::filesystem::path& file, Access access);
    void close() { connection_.reset(); }
    bool isOpen() const { return connection_ != nullptr; }

    /// Runs one statement with `values` bound to its "?"s.
    Status run(std::string_view sql, const std::vector<Value>& values = {}, const RowReader& onRow = {});
    /// Runs any number of statements that take no values.
    Status runScript(const std::string& sql);
    /// Reads every page of the file.
    Status checkIntegrity();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    Status statusOf(int code) const;

    std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace engine

#pragma once

#include <QString>

#include <optional>

namespace PennibarServer {

// Where the database lives: a SQLite file, or a PostgreSQL server named by a URL of the form
// postgresql://USER:PASSWORD@HOST:PORT/DATABASE?host=/socket/dir&sslmode=require
class DatabaseSettings
{
public:
    enum class Kind
    {
        Sqlite,
        Postgres
    };

    // From the server's "database" setting: "sqlite" (the default file in `dataDir`),
    // "sqlite:PATH" (relative to `dataDir`) or a PostgreSQL URL.
    static std::optional<DatabaseSettings> fromSetting(const QString& database,
                                                       const QString& dataDir, QString* error);
    static DatabaseSettings sqlite(const QString& path);
    // Nothing, with `error` set, when the URL cannot be used.
    static std::optional<DatabaseSettings> postgres(const QString& url, QString* error);

    Kind kind = Kind::Sqlite;
    QString path; // SQLite file
    QString host; // PostgreSQL host name, address or socket directory
    int port = 5432;
    QString user;
    QString password;
    QString databaseName;
    QString options; // QPSQL connect options, "key=value;key=value"
};

} // namespace PennibarServer

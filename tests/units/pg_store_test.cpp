// The shared PostgreSQL store's own cases: a server that cannot be reached, a wrong password
// and a missing database each give one message for the technician (never the password), through
// the store and through `units`; the URI as it is shown; the store's parameters as the server
// numbers them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "cli/exit_status.h"
#include "cli/units_command.h"
#include "store_backends.h"
#include "units/db_location.h"
#include "units/pg_db.h"
#include "units/recorder.h"
#include "units_fixture.h"

namespace rb::testing {
namespace {

TEST(DbLocationTest, APasswordIsNeverShown) {
    const struct {
        const char* location;
        bool shared;
        const char* shown;
    } cases[] = {
        {"/home/bench/units.sqlite", false, "/home/bench/units.sqlite"},
        {"postgresql://bench@dbhost/factory", true, "postgresql://bench@dbhost/factory"},
        {"postgresql://bench:s3cret@dbhost:5433/factory", true,
         "postgresql://bench@dbhost:5433/factory"},
        {"postgres://bench:p@ss@dbhost", true, "postgres://bench@dbhost"},
        {"postgresql:///factory?host=/run/pg&password=s3cret&user=bench", true,
         "postgresql:///factory?host=/run/pg&user=bench"},
        {"postgresql://dbhost/factory?password=s3cret", true, "postgresql://dbhost/factory"},
        {"postgresqlx://dbhost", false, "postgresqlx://dbhost"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(units::isPostgresUri(c.location), c.shared) << c.location;
        EXPECT_EQ(units::shownLocation(c.location), c.shown) << c.location;
    }
}

TEST(PgPlaceholdersTest, TheStoresParametersAreNumberedAsTheyAppear) {
    const struct {
        const char* sql;
        const char* postgres;
        std::vector<int> order;
    } cases[] = {
        {"SELECT 1", "SELECT 1", {}},
        {"a = ?1 AND b >= ?2", "a = $1 AND b >= $2", {1, 2}},
        // Only the start time given: its ?2 is the server's $1.
        {"WHERE time_ms >= ?2", "WHERE time_ms >= $1", {2}},
        {"sum((v - ?3) * (v - ?3)) WHERE n = ?1", "sum((v - $1) * (v - $1)) WHERE n = $2", {3, 1}},
        {"x = '?1' AND y = ?1", "x = '?1' AND y = $1", {1}},
        {"x = 'it''s ?2' OR y = ?12", "x = 'it''s ?2' OR y = $1", {12}},
        {"a ? b", "a ? b", {}},
    };
    for (const auto& c : cases) {
        std::vector<int> order;
        EXPECT_EQ(units::postgresPlaceholders(c.sql, &order), c.postgres) << c.sql;
        EXPECT_EQ(order, c.order) << c.sql;
    }
}

// A TCP port that takes connections and never answers: a server that hangs, or a host behind
// a firewall that drops the packets.
class SilentPort {
public:
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), n) != 0 ||
            ::listen(fd_, 4) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        port_ = ntohs(a.sin_port);
    }
    ~SilentPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(PgTimeoutTest, AServerThatNeverAnswersIsGivenUpOnInTime) {
    SilentPort silent;
    ASSERT_NE(silent.port(), 0);
    const std::string base = "postgresql://127.0.0.1:" + std::to_string(silent.port()) + "/x";
    const struct {
        std::string uri;
        double least, most;  // seconds
    } cases[] = {
        {base, units::kConnectTimeoutSeconds - 0.5, units::kConnectTimeoutSeconds + 3.0},
        // The URI's own timeout wins (libpq's smallest is 2 s).
        {base + "?connect_timeout=2", 1.5, 4.0},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        units::UnitStore store;
        std::string error;
        EXPECT_FALSE(store.openForReading(c.uri, &error));
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(error, "无法连接记录数据库: 连接超时, 服务器没有应答") << c.uri;
        EXPECT_GE(took, c.least) << c.uri;
        EXPECT_LE(took, c.most) << c.uri;
    }
}

class PgConnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = testServerUri();
        ASSERT_FALSE(server_.empty()) << kNoTestServer;
        const char* password = std::getenv("RB_TEST_PG_PASSWORD_URI");
        ASSERT_TRUE(password) << "RB_TEST_PG_PASSWORD_URI is not set (scripts/pg-cluster.sh)";
        passwordUri_ = password;
    }
    // The password role's URI with another password.
    std::string withPassword(const std::string& password) const {
        const std::size_t at = passwordUri_.find("password=") + 9;
        const std::size_t end = passwordUri_.find('&', at);
        return passwordUri_.substr(0, at) + password +
               (end == std::string::npos ? "" : passwordUri_.substr(end));
    }
    std::string server_, passwordUri_;
};

TEST_F(PgConnectTest, EachFailureGivesOneMessageWithoutThePassword) {
    // A socket folder with no server in it, a TCP port nobody listens on.
    const std::string noServer = "postgresql:///postgres?host=/nonexistent-rb-socket-dir";
    const struct {
        std::string uri;
        const char* message;
    } cases[] = {
        {noServer, "无法连接记录数据库: 服务器没有运行或拒绝连接"},
        {"postgresql://127.0.0.1:1/postgres", "无法连接记录数据库: 服务器没有运行或拒绝连接"},
        {withPassword("wrong-Pa55"), "无法连接记录数据库: 用户名或密码不对"},
        {withDatabase(server_, "rb_no_such_database"),
         "无法连接记录数据库: 数据库不存在 (database \"rb_no_such_database\" does not exist)"},
    };
    for (const auto& c : cases) {
        for (bool writing : {true, false}) {
            units::UnitStore store;
            std::string error;
            const bool opened =
                writing ? store.openForWriting(c.uri, &error) : store.openForReading(c.uri, &error);
            EXPECT_FALSE(opened) << c.uri;
            EXPECT_FALSE(store.isOpen());
            EXPECT_EQ(error, c.message) << c.uri;
        }
        // The command line: exit 2, the message once, the location without its password.
        cli::UnitsOptions o;
        o.summary = true;
        o.database = c.uri;
        std::ostringstream out, err;
        EXPECT_EQ(cli::runUnitsCommand(o, out, err), cli::kExitUsage);
        EXPECT_EQ(err.str(), std::string(c.message) + " (" + units::shownLocation(c.uri) + ")\n");
        EXPECT_EQ(err.str().find("wrong-Pa55"), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(PgConnectTest, TheRightPasswordConnects) {
    // The wrong-password case above is about the password: the same role gets in with its own.
    units::PgConnection c;
    std::string error;
    ASSERT_TRUE(c.connect(passwordUri_, &error)) << error;
    EXPECT_EQ(c.integer("SELECT 41 + 1", {}, &error), 42) << error;
}

TEST_F(PgConnectTest, AnEmptyDatabaseIsNoUnitRecordsForReading) {
    TestDatabase db(Backend::Postgres);
    ASSERT_TRUE(db.problem.empty()) << db.problem;
    units::UnitStore store;
    std::string error;
    EXPECT_FALSE(store.openForReading(db.location(), &error));
    EXPECT_EQ(error, "no unit records in this database");
    // Reading made no tables: the first bench to write makes them.
    ASSERT_TRUE(store.openForWriting(db.location(), &error)) << error;
    EXPECT_EQ(store.schemaVersion(), units::kSchemaVersion);
}

TEST_F(PgConnectTest, AReaderCannotWrite) {
    TestDatabase db(Backend::Postgres);
    ASSERT_TRUE(db.problem.empty()) << db.problem;
    units::UnitStore store;
    std::string error;
    ASSERT_TRUE(store.openForWriting(db.location(), &error)) << error;
    store.close();
    ASSERT_TRUE(store.openForReading(db.location(), &error)) << error;
    units::UnitRecord r;
    r.kind = "monitor";
    EXPECT_FALSE(store.insert(r, "s", &error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
}

TEST_F(PgConnectTest, TheRecorderKeepsRecordsWhileTheServerIsAway) {
    // The bench goes on: one message, the records wait in memory.
    units::Recorder recorder("postgresql:///postgres?host=/nonexistent-rb-socket-dir");
    std::vector<std::string> told;
    recorder.failed = [&told](const std::string& why) { told.push_back(why); };
    EXPECT_FALSE(recorder.record("monitor", "{}"));
    EXPECT_FALSE(recorder.record("monitor", "{}"));
    EXPECT_EQ(told, (std::vector<std::string>{"无法连接记录数据库: 服务器没有运行或拒绝连接"}));
    EXPECT_EQ(recorder.waiting(), 2u);
    // Pointed at a database that is there, it writes them all with the next record.
    TestDatabase db(Backend::Postgres);
    ASSERT_TRUE(db.problem.empty()) << db.problem;
    recorder.setPath(db.location());
    EXPECT_TRUE(recorder.record("band_table", "{}"));
    EXPECT_EQ(recorder.waiting(), 0u);
    EXPECT_EQ(storedRecords(db.location()).size(), 3u);
}

TEST_F(PgConnectTest, BenchesStartingTogetherMigrateOnce) {
    TestDatabase db(Backend::Postgres);
    ASSERT_TRUE(db.problem.empty()) << db.problem;
    // Four benches open the new database at once: each finds the tables made or makes them.
    std::vector<std::string> errors(4);
    std::vector<std::thread> benches;
    for (std::size_t i = 0; i < errors.size(); ++i) {
        benches.emplace_back([&, i] {
            units::UnitStore store;
            if (!store.openForWriting(db.location(), &errors[i])) return;
            units::UnitRecord r;
            r.kind = "monitor";
            store.insert(r, "bench-" + std::to_string(i), &errors[i]);
        });
    }
    for (auto& t : benches) t.join();
    for (const auto& e : errors) EXPECT_EQ(e, "");
    EXPECT_EQ(countIn(db.location(), "SELECT count(*) FROM schema_version"), 1);
    EXPECT_EQ(countIn(db.location(), "SELECT count(*) FROM records"), 4);
}

}  // namespace
}  // namespace rb::testing

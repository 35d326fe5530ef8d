/*
 * Routes engine log lines through one shared sink that turns them into GoogleTest results.
 * ExpectLog and LogRecorder hold only an id; their constructors register an entry in the sink and
 * their destructors take it out. Write checks each line against the entries registered at that
 * moment, so an expectation must exist before the line is logged. One mutex guards both maps and
 * the id counter.
 */
#include "support/log_expectations.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string_view>

#include <gtest/gtest.h>

namespace Velmo::Testing {

namespace {

struct Expectation {
    Engine::LogLevel level;
    std::string fragment;
    int seen = 0;
};

class CheckingSink final : public Engine::LogSink {
public:
    void Write(Engine::LogLevel level, std::string_view message) override {
        std::string_view name = Engine::Log::LevelName(level);
        // A string_view need not end in a null, so the lengths are passed along.
        std::fprintf(stderr, "[log %.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
        bool expected = false;
        {
            std::lock_guard lock(mutex_);
            for (auto& [id, lines] : recorders_) lines.emplace_back(message);
            for (auto& [id, expectation] : expectations_) {
                // There is no early exit: one line counts for every matching expectation. With
                // "disk" and "full" both expected at its level, "disk full" raises both counts. An
                // empty fragment matches any message of that level.
                if (expectation.level == level &&
                    message.find(expectation.fragment) != std::string_view::npos) {
                    ++expectation.seen;
                    expected = true;
                }
            }
        }
        // Reported after the lock is released, so a failure handler that logs can enter Write
        // again without deadlocking. Unannounced Info lines pass.
        if (!expected && level != Engine::LogLevel::Info) {
            ADD_FAILURE() << "unexpected " << name << " logged: " << message;
        }
    }

    int Add(Engine::LogLevel level, std::string fragment) {
        std::lock_guard lock(mutex_);
        expectations_.emplace(++lastId_, Expectation{level, std::move(fragment)});
        return lastId_;
    }

    Expectation Remove(int id) {
        std::lock_guard lock(mutex_);
        Expectation expectation = expectations_.at(id);
        expectations_.erase(id);
        return expectation;
    }

    int Seen(int id) {
        std::lock_guard lock(mutex_);
        return expectations_.at(id).seen;
    }

    int AddRecorder() {
        std::lock_guard lock(mutex_);
        recorders_.emplace(++lastId_, std::vector<std::string>());
        return lastId_;
    }

    void RemoveRecorder(int id) {
        std::lock_guard lock(mutex_);
        recorders_.erase(id);
    }

    std::vector<std::string> Recorded(int id) {
        std::lock_guard lock(mutex_);
        return recorders_.at(id);
    }

private:
    std::mutex mutex_;
    std::map<int, std::vector<std::string>> recorders_;
    std::map<int, Expectation> expectations_;
    // Shared by both maps and raised before use, so ids start at 1 and are not reused.
    int lastId_ = 0;
};

CheckingSink& Sink() {
    static CheckingSink sink;
    return sink;
}

}  // namespace

ExpectLog::ExpectLog(Engine::LogLevel level, std::string fragment)
    : id_(Sink().Add(level, std::move(fragment))) {}

ExpectLog::~ExpectLog() {
    // Remove returns a copy, which keeps level and fragment available for the failure text.
    Expectation expectation = Sink().Remove(id_);
    EXPECT_GT(expectation.seen, 0) << "expected a " << Engine::Log::LevelName(expectation.level)
                                   << " containing \"" << expectation.fragment << "\"";
}

int ExpectLog::Count() const { return Sink().Seen(id_); }

LogRecorder::LogRecorder() : id_(Sink().AddRecorder()) {}

LogRecorder::~LogRecorder() { Sink().RemoveRecorder(id_); }

std::vector<std::string> LogRecorder::Lines() const { return Sink().Recorded(id_); }

void InstallLogChecks() { Engine::Log::SetSink(&Sink()); }

}  // namespace Velmo::Testing

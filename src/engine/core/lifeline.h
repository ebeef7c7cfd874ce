// A small shared record that outlives the thing that it describes, so that Refs and waits can tell when it is gone.
#pragma once

#include <cstdint>
#include <utility>

namespace orbwright::engine {

class Lifeline {
public:
    Lifeline() = default;
    static Lifeline Begin() { return Lifeline(new Record); }

    Lifeline(const Lifeline& other) noexcept : record(other.record) {
        if (record != nullptr) ++record->holders;
    }
    Lifeline(Lifeline&& other) noexcept : record(std::exchange(other.record, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(record, other.record);
        return *this;
    }
    ~Lifeline() {
        if (record != nullptr) Release();
    }

    bool IsAlive() const { return record != nullptr && record->alive; }
    void End() { record->alive = false; }

    // One life may have several rounds: an object's uses out of its pool, a scope's batches of waits.
    std::uint32_t Round() const { return record != nullptr ? record->round : 0; }
    void NextRound() { ++record->round; }

    bool operator==(const Lifeline&) const = default;

private:
    struct Record {
        std::uint32_t holders = 1;
        std::uint32_t round = 0;
        bool alive = true;
    };

    explicit Lifeline(Record* fresh) : record(fresh) {}
    void Release() noexcept;

    Record* record = nullptr;
};

// Valid while a lifeline is alive and still in the round in which the ticket was taken.
class Ticket {
public:
    Ticket() = default;
    explicit Ticket(Lifeline of) : life(std::move(of)), round(life.Round()) {}

    bool IsValid() const { return life.IsAlive() && life.Round() == round; }
    bool operator==(const Ticket&) const = default;

private:
    Lifeline life;
    std::uint32_t round = 0;
};

}  // namespace orbwright::engine

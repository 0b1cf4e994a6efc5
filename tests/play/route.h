#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/bot.h"
#include "rooms/condition.h"

namespace vorlani {

/// One line of a route: `VERB WORDS... [until CONDITION]`. docs/testing.md lists the verbs.
struct Errand {
    std::string source, verb;
    std::vector<std::string> words;
    std::optional<Condition> until;
};

std::vector<Errand> read_route(const std::filesystem::path& file);

/// Has the bot run errands, and makes up for what a route cannot foresee: it rests, learns moves, beats whoever bars
/// the way, and trains after a defeat.
class Journey {
public:
    explicit Journey(Bot& bot);

    void run(const Errand& errand);
    /// Throws when something that a `fence` line keeps away can be reached too early.
    void check_fences() const;

private:
    struct Fence {
        std::string source;
        Goal goal;
        Condition until;
    };

    void pursue(const Goal& goal, const std::function<bool()>& done);
    bool clear_the_way();
    void look_after_party();
    void train(int level);
    void hunt(std::function<bool(int species)> quarry, const std::function<bool()>& done);
    void restock_captals();

    Bot& bot_;
    std::vector<Fence> fences_;
    std::set<int> wanted_;
    std::function<bool(int)> quarry_;
    bool may_rest_ = true;
};

}  // namespace vorlani

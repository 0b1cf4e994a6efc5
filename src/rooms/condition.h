// When a placed instance is present: "stage in 14..15 and not item[8]". The bake tool checks maps with this too.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace vorlani {

/// What a condition can ask about.
enum class Fact {
    Quest,
    Trainer,
    Character,
    ItemCount,
    Caught,
    SpeciesCaught,
    Badges,
    BeatTheGame,
    GameOver,
    Mobile,
    StartX,
    StartY,
    DarkInParty,
};

/// Answers for a fact, and for its index where it has one.
using Facts = std::function<double(Fact, int index)>;

/// The default one always holds.
class Condition {
public:
    /// Throws std::invalid_argument, saying what is wrong with the text.
    static Condition parse(std::string_view text);

    bool holds(const Facts& facts) const;
    bool unconditional() const { return form_ == Form::All && parts_.empty(); }

private:
    class Parser;
    enum class Form { All, Any, Not, Within };

    Form form_ = Form::All;
    std::vector<Condition> parts_;
    // Every comparison is a fact lying within a range, or the opposite of that.
    Fact fact_{};
    int index_ = 0;
    double least_ = 0, most_ = 0;
};

}  // namespace vorlani

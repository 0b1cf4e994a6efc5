/*
 * Builds the table of built-in moves at compile time. A row starts from the seven values that
 * every move states, and chained calls add its side effects, each returning a changed copy. The
 * finished Row turns into a move_record as it enters the array. A move's number is its position
 * there, so leaving out or inserting a row would renumber the ones after it, and the numbers in
 * the margin are kept by hand. The order of calls matters for stage changes: each one sets the
 * stage chance back to 100, so sometimes() has to follow the last of them.
 */
#include "data/move_table.h"

namespace vorlani {
namespace {

/// A move under construction, so that a row names only the side effects it has.
struct Row {
    // Holds the complete move at every step of a chain. What neither the constructor nor a later
    // call sets keeps the value that move_record itself gives it.
    move_record move;

    // The values are passed on by position, and power, accuracy, uses and animation are all plain
    // ints, so swapping two of them in a row still compiles. Move 0 reads as power 30, accuracy
    // 95, 35 uses and animation 0.
    constexpr Row(Element element, MoveCategory category, int power, int accuracy, int uses, EffectAnchor anchor,
                  int animation)
        : move{element, category, power, accuracy, uses, anchor, animation} {}
    // Has to stay implicit. The elements of BUILT_IN_MOVES are move_records but are written as Row
    // expressions, and this conversion turns one into the other; marked explicit, it would stop
    // the table from compiling.
    constexpr operator move_record() const { return move; }

    // The other setters end here, apart from the stage entry that shift() writes itself. Value is
    // deduced from both arguments, so the member and the new value must have exactly the same
    // type: giving the bool `flinches` the int 1 is a compile error and not a quiet conversion.
    template <class Value>
    constexpr Row set(Value move_record::*field, Value value) const {
        // Works on a copy, because the method is const and a chain runs on temporaries. The result
        // must therefore be used: a call to heals(30) whose result is dropped changes nothing.
        Row changed = *this;
        // The pointer to member says which field is written. In move 19, heals(30) passes
        // &move_record::heal_power, so the copy's heal_power becomes 30 and the rest stays as it
        // was.
        changed.move.*field = value;
        return changed;
    }
    // `stages` picks the side, either user_stages or target_stages, and `stage` the entry in it.
    // The change is assigned and not added up, so naming one stage twice on the same side would
    // keep the last value. Move 16 names five different stages, and all five remain because each
    // step copies the row before it.
    constexpr Row shift(PerStage<int> move_record::*stages, Stage stage, int change) const {
        // A move has one stage chance, shared by all its changes on both sides. In move 9,
        // target(ACC, -2) sets it to 100 and sometimes(20) then lowers it to 20; in the opposite
        // order this line would put the 100 back. Move 67 likewise names four changes first and
        // then gives all of them the chance of 70.
        Row changed = sometimes(100);
        (changed.move.*stages)[stage] = change;
        return changed;
    }

    // Takes the flag as a pointer to a bool member and switches it on. One call sets one flag, so
    // a move with two of them chains two calls, as move 8 does with CURES and RESETS_STAGES.
    constexpr Row with(bool move_record::*flag) const { return set(flag, true); }
    // The sign counts: the table runs from -1 for move 85 to +3 for move 7.
    constexpr Row with_priority(int priority) const { return set(&move_record::priority, priority); }
    // Separate from the power, so a move can have both: move 69 has power 95 and heals 35, while
    // move 19 has no damage and heals 30. The number is not held to 100 either: move 104 carries
    // 120, and an override may go up to 9999.
    constexpr Row heals(int power) const { return set(&move_record::heal_power, power); }
    // Sets the status and its chance together, so a row cannot name one and forget the other. A
    // move holds a single status, and a second call would replace the first.
    constexpr Row inflicts(Status status, int chance) const {
        // The chance is a member of its own, apart from the stage chance. Neither shift() nor
        // sometimes() touches it, so this call may stand anywhere in a chain.
        return set(&move_record::status, status).set(&move_record::status_chance, chance);
    }
    // Sets both the chance and the flag that turns it on. Move 10 gets a chance of 100 with
    // `flinches` set, while move 4, built with idle_flinch(10), gets the number without the flag.
    // In "movedex.ini" these are fields 13 and 14, so a file can turn on an idle chance by setting
    // field 14 to 1.
    constexpr Row flinch(int chance) const { return idle_flinch(chance).with(&move_record::flinches); }
    /// A flinch chance that is switched off.
    constexpr Row idle_flinch(int chance) const { return set(&move_record::flinch_chance, chance); }
    // Like flinch(), this writes a number and its switch in one step. Move 39 gets a
    // recoil_percent of 25 and `recoils` set; an override reaches them separately, as fields 36
    // and 35.
    constexpr Row recoil(int percent) const {
        return set(&move_record::recoil_percent, percent).with(&move_record::recoils);
    }
    // The side is independent of the anchor, which chooses the effect sheet. Move 48 has the
    // anchor TARGET and still raises the attack and magic attack of its user.
    constexpr Row user(Stage stage, int change) const { return shift(&move_record::user_stages, stage, change); }
    // May be mixed with user() in one row, since the two write different arrays: move 58 lowers
    // the defense stage by 1 on both sides. The sign is free as well, and move 84 takes 1 from the
    // target's attack and defense but adds 2 to its speed.
    constexpr Row target(Stage stage, int change) const { return shift(&move_record::target_stages, stage, change); }
    /// Stage changes always happen, unless this follows them.
    constexpr Row sometimes(int chance) const { return set(&move_record::stage_chance, chance); }
};

// Short names that keep the columns of the table narrow. The category does not decide whether a
// move has power: that is a column of its own, where the SUPPORT rows write -1.
constexpr MoveCategory PHYSICAL = CATEGORY_PHYSICAL, MAGICAL = CATEGORY_MAGICAL, SUPPORT = CATEGORY_SUPPORT;
// These are anchors for the effect and say nothing about who is hit. Move 33 has the anchor USER
// and still carries power 85. The lower-case user() and target() are the calls that choose a side.
constexpr EffectAnchor TARGET = OVER_TARGET, USER = OVER_USER;
// These values index the stage arrays in shift(), and the same values place the stages in
// "movedex.ini", where a user's stage n is field 17 + n. Reordering the Stage enum would leave
// this table intact but change what existing override files mean.
constexpr Stage ATK = STAGE_ATTACK, DEF = STAGE_DEFENSE, MATK = STAGE_MAGIC_ATTACK, MDEF = STAGE_MAGIC_DEFENSE,
                SPD = STAGE_SPEED, EVA = STAGE_EVASION, ACC = STAGE_ACCURACY;
// Each is a pointer to a member and not a flag value, which is what with() expects. One `auto`
// covers the whole list, so every entry must point to a member of the same type, and one for an
// int member would not compile. `flinches` and `recoils` have no short name here, because flinch()
// and recoil() set them along with their numbers.
constexpr auto HIGH_CRITICAL = &move_record::high_critical, PROTECTS = &move_record::protects,
               FIRST_TURN_ONLY = &move_record::first_turn_only, RECHARGES = &move_record::recharges,
               CURES = &move_record::cures, RESETS_STAGES = &move_record::resets_stages;

}  // namespace

// A power of -1 deals no damage, and an accuracy of -1 never misses.
// clang-format off
constexpr std::array<move_record, MOVE_COUNT> BUILT_IN_MOVES{
    //            element           category power  acc uses effect
    /*   0 */ Row(ELEMENT_LIGHT,    PHYSICAL,  30,  95, 35, TARGET, 0),
    /*   1 */ Row(ELEMENT_LIGHT,    SUPPORT,   -1,  -1, 30, USER,   2).user(MATK, +1),
    /*   2 */ Row(ELEMENT_LIGHT,    SUPPORT,   -1, 100, 40, TARGET, 3).target(DEF, -1),
    /*   3 */ Row(ELEMENT_LIGHT,    SUPPORT,   -1, 100, 40, USER,   0).user(ATK, +1).user(DEF, +1),
    /*   4 */ Row(ELEMENT_LIGHT,    PHYSICAL,  40, 100, 30, TARGET, 1).idle_flinch(10),
    /*   5 */ Row(ELEMENT_LIGHT,    SUPPORT,   -1,  -1, 30, USER,   4).user(ATK, +1),
    /*   6 */ Row(ELEMENT_LIGHT,    PHYSICAL,  60, 100, 30, TARGET, 2),
    /*   7 */ Row(ELEMENT_LIGHT,    SUPPORT,   -1, 100, 15, USER,   0).with_priority(+3).with(PROTECTS),
    /*   8 */ Row(ELEMENT_LIGHT,    SUPPORT,   -1,  -1, 40, USER,   6).with(CURES).with(RESETS_STAGES),
    /*   9 */ Row(ELEMENT_LIGHT,    MAGICAL,   95,  90, 15, TARGET, 4).target(ACC, -2).sometimes(20),
    /*  10 */ Row(ELEMENT_LIGHT,    PHYSICAL,  60, 100, 15, TARGET, 6).flinch(100).with(FIRST_TURN_ONLY),
    /*  11 */ Row(ELEMENT_LIGHT,    PHYSICAL,  50, 100, 35, TARGET, 7).with(HIGH_CRITICAL),
    /*  12 */ Row(ELEMENT_LIGHT,    PHYSICAL,  65, 100, 30, TARGET, 5),
    /*  13 */ Row(ELEMENT_LIGHT,    PHYSICAL,  40, 100, 40, TARGET, 6).user(SPD, +1),
    /*  14 */ Row(ELEMENT_LIGHT,    PHYSICAL,  75,  90, 15, TARGET, 2).inflicts(STATUS_BURN, 30),
    /*  15 */ Row(ELEMENT_LIGHT,    SUPPORT,   -1,  -1, 25, USER,   5).user(EVA, +1),
    /*  16 */ Row(ELEMENT_LIGHT,    SUPPORT,   -1,  70, 15, USER,   3)
                  .user(ATK, +1).user(DEF, -1).user(MATK, +1).user(MDEF, -1).user(SPD, +1),
    /*  17 */ Row(ELEMENT_LIGHT,    PHYSICAL,  95,  90, 15, TARGET, 7),
    /*  18 */ Row(ELEMENT_GRASS,    PHYSICAL,  50,  95, 35, TARGET, 1).with(HIGH_CRITICAL),
    /*  19 */ Row(ELEMENT_GRASS,    SUPPORT,   -1, 100, 15, USER,   1).heals(30),
    /*  20 */ Row(ELEMENT_GRASS,    SUPPORT,   -1,  90, 30, TARGET, 2).target(SPD, -1),
    /*  21 */ Row(ELEMENT_GRASS,    MAGICAL,   60, 100, 20, TARGET, 3),
    /*  22 */ Row(ELEMENT_GRASS,    PHYSICAL,  75,  90, 15, TARGET, 2),
    /*  23 */ Row(ELEMENT_GRASS,    PHYSICAL,  90, 100, 10, TARGET, 3),
    /*  24 */ Row(ELEMENT_GRASS,    SUPPORT,   -1,  95, 10, USER,   0).user(DEF, +1).sometimes(20).with(PROTECTS),
    /*  25 */ Row(ELEMENT_GRASS,    MAGICAL,   70,  85, 15, TARGET, 1).idle_flinch(25),
    /*  26 */ Row(ELEMENT_GRASS,    PHYSICAL,  80,  95, 10, TARGET, 5).inflicts(STATUS_POISON, 30),
    /*  27 */ Row(ELEMENT_GRASS,    PHYSICAL,  85,  95, 10, TARGET, 7).with(HIGH_CRITICAL),
    /*  28 */ Row(ELEMENT_WATER,    PHYSICAL,  45, 100, 25, TARGET, 0).idle_flinch(20),
    /*  29 */ Row(ELEMENT_WATER,    SUPPORT,   -1, 100, 30, USER,   1).user(SPD, +2),
    /*  30 */ Row(ELEMENT_WATER,    PHYSICAL,  70,  90, 10, TARGET, 3).idle_flinch(20),
    /*  31 */ Row(ELEMENT_WATER,    MAGICAL,   40,  85, 15, TARGET, 5).target(ACC, -1),
    /*  32 */ Row(ELEMENT_WATER,    PHYSICAL,  70,  95, 10, TARGET, 2).with_priority(+1),
    /*  33 */ Row(ELEMENT_WATER,    MAGICAL,   85,  90, 10, USER,   6),
    /*  34 */ Row(ELEMENT_WATER,    PHYSICAL,  85,  90, 15, USER,   4),
    /*  35 */ Row(ELEMENT_WATER,    PHYSICAL,  90,  80, 10, TARGET, 1).recoil(25),
    /*  36 */ Row(ELEMENT_FIRE,     MAGICAL,   25, 100, 40, TARGET, 1).inflicts(STATUS_BURN, 10),
    /*  37 */ Row(ELEMENT_FIRE,     MAGICAL,   60, 100, 20, TARGET, 1).inflicts(STATUS_BURN, 50),
    /*  38 */ Row(ELEMENT_FIRE,     PHYSICAL,  95,  85, 25, TARGET, 2).inflicts(STATUS_BURN, 30),
    /*  39 */ Row(ELEMENT_FIRE,     MAGICAL,  120, 100, 20, TARGET, 3).recoil(25),
    /*  40 */ Row(ELEMENT_FIRE,     PHYSICAL,  75,  85, 15, TARGET, 0).with_priority(+1),
    /*  41 */ Row(ELEMENT_FIRE,     MAGICAL,   75,  90, 15, TARGET, 3),
    /*  42 */ Row(ELEMENT_ELECTRIC, MAGICAL,   20, 100, 40, TARGET, 1).inflicts(STATUS_PARALYZE, 75),
    /*  43 */ Row(ELEMENT_ELECTRIC, MAGICAL,   50,  95, 40, TARGET, 0).inflicts(STATUS_PARALYZE, 10),
    /*  44 */ Row(ELEMENT_ELECTRIC, PHYSICAL,  40, 100, 30, TARGET, 2).inflicts(STATUS_PARALYZE, 10),
    /*  45 */ Row(ELEMENT_ELECTRIC, SUPPORT,   -1,  -1, 20, USER,   1).user(MATK, +2),
    /*  46 */ Row(ELEMENT_ELECTRIC, PHYSICAL,  30, 100, 40, TARGET, 3).inflicts(STATUS_PARALYZE, 100),
    /*  47 */ Row(ELEMENT_ELECTRIC, MAGICAL,   85,  90, 15, USER,   0).user(MATK, +1).with(RECHARGES),
    /*  48 */ Row(ELEMENT_ELECTRIC, SUPPORT,   -1,  90, 15, TARGET, 0).user(ATK, +1).user(MATK, +1),
    /*  49 */ Row(ELEMENT_FLYING,   PHYSICAL,  35, 100, 30, TARGET, 0),
    /*  50 */ Row(ELEMENT_FLYING,   PHYSICAL,  60, 100, 20, TARGET, 4),
    /*  51 */ Row(ELEMENT_FLYING,   MAGICAL,   80,  90, 10, TARGET, 5).inflicts(STATUS_BURN, 30),
    /*  52 */ Row(ELEMENT_FLYING,   PHYSICAL,  75,  95, 15, TARGET, 0).with_priority(+1).with(FIRST_TURN_ONLY),
    /*  53 */ Row(ELEMENT_FLYING,   MAGICAL,   75,  85, 15, TARGET, 1),
    /*  54 */ Row(ELEMENT_FLYING,   PHYSICAL,  75,  90, 15, TARGET, 3),
    /*  55 */ Row(ELEMENT_FLYING,   PHYSICAL,  75,  95, 15, TARGET, 2),
    /*  56 */ Row(ELEMENT_FIGHTING, PHYSICAL,  40, 100, 30, TARGET, 1).with_priority(+1),
    /*  57 */ Row(ELEMENT_FIGHTING, PHYSICAL,  65, 100, 20, TARGET, 3),
    /*  58 */ Row(ELEMENT_FIGHTING, PHYSICAL,  85, 100, 20, TARGET, 0).user(DEF, -1).target(DEF, -1),
    /*  59 */ Row(ELEMENT_FIGHTING, PHYSICAL, 100, 100, 25, TARGET, 2).recoil(20),
    /*  60 */ Row(ELEMENT_FIGHTING, PHYSICAL,  40, 100, 40, USER,   0).user(ATK, +1),
    /*  61 */ Row(ELEMENT_FIGHTING, PHYSICAL,  75,  90, 15, TARGET, 1).inflicts(STATUS_BURN, 20),
    /*  62 */ Row(ELEMENT_DARK,     SUPPORT,   -1, 100, 25, TARGET, 0).target(ATK, -2),
    /*  63 */ Row(ELEMENT_DARK,     PHYSICAL,  40, 100, 15, TARGET, 1).flinch(20),
    /*  64 */ Row(ELEMENT_DARK,     PHYSICAL,  70, 100, 20, TARGET, 2).with(HIGH_CRITICAL),
    /*  65 */ Row(ELEMENT_DARK,     PHYSICAL,  80,  90, 15, TARGET, 1).with_priority(+1).with(FIRST_TURN_ONLY),
    /*  66 */ Row(ELEMENT_DARK,     PHYSICAL,  75,  90, 15, TARGET, 3).with(HIGH_CRITICAL),
    /*  67 */ Row(ELEMENT_DARK,     MAGICAL,   55,  80, 20, TARGET, 0)
                  .target(ATK, -1).target(DEF, -1).target(MATK, -1).target(MDEF, -1).sometimes(70),
    /*  68 */ Row(ELEMENT_DARK,     SUPPORT,   -1,  90, 15, TARGET, 4).target(SPD, -2),
    /*  69 */ Row(ELEMENT_DARK,     MAGICAL,   95,  85, 15, TARGET, 5).heals(35).with(RECHARGES),
    /*  70 */ Row(ELEMENT_DARK,     SUPPORT,   -1,  90, 15, TARGET, 4)
                  .heals(30).user(ATK, +1).user(MATK, +1).target(ATK, -1).target(MATK, -1),
    /*  71 */ Row(ELEMENT_DARK,     PHYSICAL,  40, 100, 40, TARGET, 6).flinch(25),
    /*  72 */ Row(ELEMENT_POISON,   MAGICAL,   40,  95, 30, TARGET, 6).target(ACC, -1).sometimes(40),
    /*  73 */ Row(ELEMENT_POISON,   SUPPORT,   -1,  75, 30, TARGET, 2).inflicts(STATUS_POISON, 100),
    /*  74 */ Row(ELEMENT_POISON,   PHYSICAL,  40, 100, 40, TARGET, 3).target(SPD, -1).sometimes(30),
    /*  75 */ Row(ELEMENT_POISON,   PHYSICAL,  85,  90, 15, TARGET, 1).inflicts(STATUS_POISON, 20),
    /*  76 */ Row(ELEMENT_POISON,   MAGICAL,   50, 100, 15, TARGET, 4)
                  .user(ATK, +2).user(DEF, -1).user(MDEF, -1).recoil(15),
    /*  77 */ Row(ELEMENT_POISON,   MAGICAL,   75,  90, 15, TARGET, 5).inflicts(STATUS_POISON, 20),
    /*  78 */ Row(ELEMENT_POISON,   PHYSICAL,  45,  95, 20, TARGET, 0),
    /*  79 */ Row(ELEMENT_POISON,   MAGICAL,   70,  85, 15, TARGET, 6).inflicts(STATUS_POISON, 100),
    /*  80 */ Row(ELEMENT_DRAGON,   MAGICAL,  110,  85, 10, TARGET, 0).inflicts(STATUS_BURN, 20),
    /*  81 */ Row(ELEMENT_DRAGON,   PHYSICAL,  75,  90, 15, TARGET, 1),
    /*  82 */ Row(ELEMENT_DRAGON,   PHYSICAL,  85,  90, 15, TARGET, 2).flinch(25),
    /*  83 */ Row(ELEMENT_DRAGON,   MAGICAL,   60,  90, 15, TARGET, 3).heals(50),
    /*  84 */ Row(ELEMENT_DRAGON,   SUPPORT,   -1, 100, 15, TARGET, 4).target(ATK, -1).target(DEF, -1).target(SPD, +2),
    /*  85 */ Row(ELEMENT_DRAGON,   MAGICAL,  125,  90, 15, TARGET, 0).with_priority(-1),
    /*  86 */ Row(ELEMENT_FAIRY,    MAGICAL,   40, 100, 30, TARGET, 2).with_priority(+1),
    /*  87 */ Row(ELEMENT_FAIRY,    MAGICAL,   50, 100, 30, TARGET, 3),
    /*  88 */ Row(ELEMENT_FAIRY,    MAGICAL,   80, 100, 15, TARGET, 1).target(MATK, -1).sometimes(20),
    /*  89 */ Row(ELEMENT_FAIRY,    PHYSICAL,  90,  90, 20, TARGET, 0),
    /*  90 */ Row(ELEMENT_GHOST,    MAGICAL,   40,  95, 25, TARGET, 0).user(EVA, +1),
    /*  91 */ Row(ELEMENT_GHOST,    PHYSICAL,  80,  90, 15, TARGET, 4).with(HIGH_CRITICAL),
    /*  92 */ Row(ELEMENT_GHOST,    MAGICAL,   60,  90, 20, TARGET, 5).target(MDEF, -1).sometimes(30),
    /*  93 */ Row(ELEMENT_GHOST,    SUPPORT,   -1, 100, 15, USER,   0).user(EVA, +2),
    /*  94 */ Row(ELEMENT_GHOST,    MAGICAL,   80,  90, 15, TARGET, 3).with(HIGH_CRITICAL),
    /*  95 */ Row(ELEMENT_GHOST,    PHYSICAL,  95, 100, 20, TARGET, 4).flinch(30),
    /*  96 */ Row(ELEMENT_GHOST,    MAGICAL,   70,  85,  5, TARGET, 5).heals(40).inflicts(STATUS_BURN, 30),
    /*  97 */ Row(ELEMENT_ICE,      PHYSICAL,  40, 100, 20, TARGET, 0).target(SPD, -1).sometimes(15),
    /*  98 */ Row(ELEMENT_ICE,      PHYSICAL,  60, 100, 20, TARGET, 2),
    /*  99 */ Row(ELEMENT_ICE,      MAGICAL,   80,  95, 20, TARGET, 1).flinch(30),
    /* 100 */ Row(ELEMENT_ICE,      MAGICAL,   90, 100, 20, TARGET, 2).inflicts(STATUS_BURN, 20),
    /* 101 */ Row(ELEMENT_ICE,      SUPPORT,   -1,  -1, 20, USER,   1).heals(60).with(CURES).with(RESETS_STAGES),
    /* 102 */ Row(ELEMENT_ICE,      PHYSICAL,  50, 100, 20, TARGET, 3).with_priority(+1),
    /* 103 */ Row(ELEMENT_ICE,      PHYSICAL,  20, 100, 25, TARGET, 4).target(SPD, -2),
    /* 104 */ Row(ELEMENT_FIRE,     MAGICAL,  120,  80,  3, TARGET, 0).heals(120),
    /* 105 */ Row(ELEMENT_LIGHT,    MAGICAL,   45, 100, 25, TARGET, 3),
    /* 106 */ Row(ELEMENT_LIGHT,    MAGICAL,   65,  95, 20, TARGET, 5).target(MDEF, -1).sometimes(20),
    /* 107 */ Row(ELEMENT_LIGHT,    MAGICAL,   80,  90, 25, TARGET, 4),
    /* 108 */ Row(ELEMENT_LIGHT,    MAGICAL,  100,  85, 10, TARGET, 0),
    /* 109 */ Row(ELEMENT_FIGHTING, MAGICAL,   55, 100, 20, TARGET, 1),
    /* 110 */ Row(ELEMENT_FIGHTING, MAGICAL,   85,  85, 15, TARGET, 0),
    /* 111 */ Row(ELEMENT_FIGHTING, SUPPORT,   -1,  -1, 25, USER,   0).user(DEF, +1).user(MATK, +1),
    /* 112 */ Row(ELEMENT_FAIRY,    MAGICAL,   45, 100, 25, TARGET, 3).inflicts(STATUS_SLEEP, 10),
    /* 113 */ Row(ELEMENT_FAIRY,    MAGICAL,   75,  95, 20, TARGET, 1).target(SPD, -1).sometimes(30),
    /* 114 */ Row(ELEMENT_FAIRY,    SUPPORT,   -1,  -1, 20, USER,   0).user(MDEF, +1).user(SPD, +1),
    /* 115 */ Row(ELEMENT_GRASS,    MAGICAL,   50,  95, 20, TARGET, 2).inflicts(STATUS_POISON, 20),
    /* 116 */ Row(ELEMENT_GRASS,    MAGICAL,   75,  90, 15, TARGET, 0),
    /* 117 */ Row(ELEMENT_WATER,    MAGICAL,   50, 100, 20, TARGET, 4),
    /* 118 */ Row(ELEMENT_WATER,    MAGICAL,   80,  90, 15, TARGET, 3).target(SPD, -1).sometimes(20),
    /* 119 */ Row(ELEMENT_DARK,     MAGICAL,   55,  95, 20, TARGET, 8).inflicts(STATUS_SLEEP, 15),
    /* 120 */ Row(ELEMENT_DARK,     MAGICAL,   85,  90, 15, TARGET, 7),
    /* 121 */ Row(ELEMENT_FLYING,   MAGICAL,   55,  95, 20, TARGET, 2),
    /* 122 */ Row(ELEMENT_FLYING,   MAGICAL,   85,  85, 10, TARGET, 5).flinch(10),
    /* 123 */ Row(ELEMENT_FLYING,   SUPPORT,   -1,  -1, 20, USER,   0).user(SPD, +1).user(EVA, +1),
    /* 124 */ Row(ELEMENT_ICE,      MAGICAL,   50,  95, 25, TARGET, 0),
    /* 125 */ Row(ELEMENT_ICE,      MAGICAL,   80,  90, 15, TARGET, 2).target(SPD, -1).sometimes(20),
    /* 126 */ Row(ELEMENT_GHOST,    PHYSICAL,  70, 100, 20, TARGET, 1).target(SPD, -1).sometimes(20),
    /* 127 */ Row(ELEMENT_GHOST,    MAGICAL,   60,  95, 20, TARGET, 3).target(MATK, -1).sometimes(20),
    /* 128 */ Row(ELEMENT_DRAGON,   PHYSICAL,  75,  95, 20, TARGET, 1),
    /* 129 */ Row(ELEMENT_DRAGON,   MAGICAL,   85,  90, 20, TARGET, 0),
    /* 130 */ Row(ELEMENT_FIRE,     PHYSICAL,  70, 100, 20, TARGET, 2).inflicts(STATUS_BURN, 15),
    /* 131 */ Row(ELEMENT_FIRE,     SUPPORT,   -1,  -1, 20, USER,   0).user(SPD, +1).user(EVA, +1),
    /* 132 */ Row(ELEMENT_ELECTRIC, PHYSICAL,  75,  95, 20, TARGET, 4).inflicts(STATUS_PARALYZE, 15),
    /* 133 */ Row(ELEMENT_POISON,   PHYSICAL,  65, 100, 15, TARGET, 4).inflicts(STATUS_POISON, 20),
    /* 134 */ Row(ELEMENT_GHOST,    SUPPORT,   -1, 100, 25, TARGET, 2).target(DEF, -1).target(SPD, -1),
    /* 135 */ Row(ELEMENT_GRASS,    SUPPORT,   -1,  -1, 15, USER,   3).heals(40).user(DEF, +1),
    /* 136 */ Row(ELEMENT_FIRE,     MAGICAL,   45, 100, 25, TARGET, 4).inflicts(STATUS_BURN, 30),
    /* 137 */ Row(ELEMENT_FIRE,     SUPPORT,   -1,  -1, 20, USER,   3).user(ATK, +1).user(MATK, +1),
    /* 138 */ Row(ELEMENT_ELECTRIC, PHYSICAL,  60,  95, 20, TARGET, 5).inflicts(STATUS_PARALYZE, 30),
    /* 139 */ Row(ELEMENT_DARK,     MAGICAL,   80,  90, 15, TARGET, 9),
    /* 140 */ Row(ELEMENT_DRAGON,   PHYSICAL,  85,  90, 15, TARGET, 5),
    /* 141 */ Row(ELEMENT_GRASS,    PHYSICAL,  70, 100, 20, TARGET, 6).target(SPD, -1).sometimes(20),
    /* 142 */ Row(ELEMENT_POISON,   SUPPORT,   -1,  -1, 20, USER,   3).user(ATK, +1).with(CURES),
};
// clang-format on

}  // namespace vorlani

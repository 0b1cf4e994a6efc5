#pragma once

#include <string>

#include "frontend/trading.h"
#include "overworld/neighbours.h"

namespace vorlani {

enum CodeCenterState {
    OBC_STATE_ROOT,
    OBC_STATE_PICK,
    OBC_STATE_CONFIRM_SEND,
    OBC_STATE_MESSAGE,
    OBC_STATE_LEVEL_CAP,
    OBC_STATE_CUSTOMIZE,
    OBC_STATE_CONFIRM_TRADE,
};

enum TradeRow { TRADE_SEND, TRADE_RECEIVE, TRADE_LEAVE };
enum BattleRow { TEAM_COPY, TEAM_FIGHT, TEAM_REMATCH, TEAM_CUSTOMIZE, TEAM_LEAVE };
enum CustomRow { CUSTOM_ARENA, CUSTOM_PICTURE, CUSTOM_MUSIC, CUSTOM_ROWS };

/// What the trade or battle centre shows.
struct CodeCenterView {
    CodeCenter center = CodeCenter::TRADE;
    CodeCenterState state = OBC_STATE_ROOT;
    /// A row of the list shown, or the answer to the question.
    int cursor = 0;
    /// The row of the first list that led here.
    int root_cursor = 0;
    std::string message;
    /// The creature on offer, between pasting its code and agreeing to the trade.
    receive_check offer;

    bool trading() const { return center == CodeCenter::TRADE; }
    int leave_row() const { return trading() ? int{TRADE_LEAVE} : int{TEAM_LEAVE}; }
};

void draw_code_center(const CodeCenterView& screen);

}  // namespace vorlani

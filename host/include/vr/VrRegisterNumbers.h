// The register numbers that more than one library (or the resident module)
// uses: one vocabulary for the host, the frame, the scenes and the
// stand-ins. I = integer register, S = string register, SYS = system register.
#pragma once

// ---- integer registers ----
constexpr int REG_SCENE_TEST_MODE = 4;      // <= 0 story; 1 test menu; 2 slots in a row
constexpr int REG_CMD_ARG = 5;              // 5-9: a command's integer arguments
constexpr int REG_CMD_ARG_COUNT = 5;
constexpr int REG_CHAR_LIST = 10;           // 10-19: ten character ids, -1 unused
constexpr int REG_CHAR_LIST_COUNT = 10;
constexpr int REG_ENDING = 20;
constexpr int REG_CHOICE_COUNT = 45;
constexpr int REG_MESSAGE_WINDOW = 46;      // also REG_ENDING_LAYERS in chapter 5
constexpr int REG_ENDING_LAYERS = 46;
constexpr int REG_OPEN_VIEWS = 47;          // 1 talk view, 2 event view, 3 both
constexpr int REG_MAP_MUSIC_RESTORE = 48;
constexpr int REG_MAP_JUMP_ENABLED = 99;
constexpr int REG_CONTEXT_COPY = 211;       // 211-213: the context's user words 1-3
constexpr int REG_INPUT_KIND = 214;
constexpr int REG_INPUT_A = 215;
constexpr int REG_INPUT_B = 216;
constexpr int REG_MAP_MANAGER_MODE = 219;   // 0 enter map, 1 map event, 2 input event
constexpr int REG_MAP_ID = 223;
constexpr int REG_MAP_ENTRY_A = 224;
constexpr int REG_MAP_ENTRY_B = 225;
constexpr int REG_MAP_REQUEST = 226;        // 227 is reset with it
constexpr int REG_MAP_REQUEST_PAIR = 227;
constexpr int REG_MAP_PLACE = 231;          // 231-233
constexpr int REG_CHAPTER_TARGET = 250;
constexpr int REG_SCENARIO = 251;
constexpr int REG_SCENE_ID = 252;
constexpr int REG_SCENE_VALUE = 253;
constexpr int REG_SCENARIO_STATE = 262;
constexpr int REG_MAP_SHOW_MODE = 268;
constexpr int REG_WORK_VALUE = 300;
constexpr int REG_CHAPTER_REACHED = 301;
constexpr int REG_DECK_VIEW_SET = 302;
constexpr int REG_RECIPE_AMOUNT = 600;      // 600-604: a recipe's five amounts, 1 to 3
constexpr int REG_RECIPE_AMOUNT_COUNT = 5;
constexpr int REG_RECIPE_REPEATS = 605;     // how often the recipe was told again
constexpr int REG_STOLEN_GOLD = 610;        // gold a thief took, to be given back
constexpr int REG_ABORT = 650;              // 2 and 3: a lost battle
constexpr int REG_STAGE = 651;
constexpr int REG_SKIP_MUSIC_RESTORE = 660;
constexpr int REG_PROGRESS = 701;
constexpr int REG_HERO_FREE = 702;          // -1 while the hero is free to take on a request
constexpr int REG_LOVE_THRESHOLD_CH3 = 3051;
constexpr int REG_LOVE_THRESHOLD_CH4 = 3052;
constexpr int REG_STORY_FLAGS = 10000;
constexpr int REG_IN_PARTY = 10021;         // 10021-10040: character id c at 10000 + c
constexpr int REG_AWAY_FROM_PARTY = 10041;  // 10041-10051: character id c at 10020 + c
constexpr int REG_ENDING_FLAGS = 16030;     // 16030-16040
constexpr int REG_DATE_COMPANION_CODE = 22820;   // the date companion's code for the game system
constexpr int REG_DATE_COMPANION_INDEX = 22821;  // and its second code
constexpr int REG_DATE_COMPANION = 26000;

// ---- string registers ----
constexpr int SREG_SPEAKER = 3;
constexpr int SREG_MESSAGE = 4;
constexpr int SREG_DEFAULT_TEXT = 10;
constexpr int SREG_EYECATCH_TITLE = 11;
constexpr int SREG_CHOICE_BASE = 21;        // choice n in 21 + n

// ---- system registers ----
constexpr int SYSREG_DECK_FLAG = 10;
constexpr int SYSREG_ROLL_MUSIC_OFF = 15;
constexpr int SYSREG_DEMO_VARIANT = 88;

// The in-party and away registers of a character id.
constexpr int inPartyRegister(int characterId) { return 10000 + characterId; }
constexpr int awayFromPartyRegister(int characterId) { return 10020 + characterId; }

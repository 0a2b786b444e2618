// Resource identifiers of Parvex: frames and string-table entries.
#pragma once

#include "platform/win/wintypes.h"

// Frame and document resources.
constexpr UINT IDR_MAINFRAME = 128;  // main frame: title, menu, toolbar, accelerators
constexpr UINT IDR_VDMTYPE = 129;    // comparison windows: document string, menu

// Element-kind captions, shown in the status bar and in the reading progress text.
// The process kind shows the role caption; both module-visibility codes share one caption.
constexpr UINT IDS_KIND_MODEL = 32958;
constexpr UINT IDS_KIND_ATTRIBUTE = 32925;
constexpr UINT IDS_KIND_OPERATION = 32885;
constexpr UINT IDS_KIND_HAS = 32926;
constexpr UINT IDS_KIND_INHERIT = 32927;
constexpr UINT IDS_KIND_USES = 32928;
constexpr UINT IDS_KIND_CATEGORY = 32858;
constexpr UINT IDS_KIND_CLASS_DIAGRAM = 32929;
constexpr UINT IDS_KIND_USE_CASE_DIAGRAM = 32930;
constexpr UINT IDS_KIND_SEQUENCE_DIAGRAM = 32931;
constexpr UINT IDS_KIND_COLLABORATION_DIAGRAM = 32932;
constexpr UINT IDS_KIND_CLASS = 32859;
constexpr UINT IDS_KIND_USE_CASE = 32933;
constexpr UINT IDS_KIND_ASSOCIATION = 32857;
constexpr UINT IDS_KIND_SUBSYSTEM = 32872;
constexpr UINT IDS_KIND_MODULE_DIAGRAM = 32934;
constexpr UINT IDS_KIND_MODULE = 32873;
constexpr UINT IDS_KIND_MODULE_VISIBILITY = 32935;
constexpr UINT IDS_KIND_DEPLOYMENT_DIAGRAM = 32936;
constexpr UINT IDS_KIND_PROCESSOR = 32854;
constexpr UINT IDS_KIND_DEVICE = 32855;
constexpr UINT IDS_KIND_MESSAGE = 32937;
constexpr UINT IDS_KIND_OBJECT = 32938;
constexpr UINT IDS_KIND_ROLE = 32863;
constexpr UINT IDS_KIND_DEVICE_DEVICE_CONNECTION = 32939;
constexpr UINT IDS_KIND_PROCESSOR_PROCESSOR_CONNECTION = 32940;
constexpr UINT IDS_KIND_DEVICE_PROCESSOR_CONNECTION = 32941;
constexpr UINT IDS_KIND_SUBSYSTEM_VISIBILITY = 32942;
constexpr UINT IDS_KIND_PARAMETER = 32943;
constexpr UINT IDS_KIND_STATE_DIAGRAM = 32974;
constexpr UINT IDS_KIND_STATE = 32984;
constexpr UINT IDS_KIND_TRANSITION = 32985;
constexpr UINT IDS_KIND_EVENT = 32987;
constexpr UINT IDS_KIND_OPERATION_EFFECT = 32990;
constexpr UINT IDS_KIND_SIGNAL_EFFECT = 32991;
constexpr UINT IDS_KIND_NOTE = 32944;
constexpr UINT IDS_KIND_LINK = 33017;
constexpr UINT IDS_KIND_UNKNOWN = 32945;

// Registry: key parts, setting value names (in the order of the settings) and the help file.
constexpr UINT IDS_REG_SOFTWARE = 33037;
constexpr UINT IDS_REG_COMPANY = 33038;
constexpr UINT IDS_REG_PRODUCT = 33039;
constexpr UINT IDS_REG_MERGE_CHANGED = 33040;
constexpr UINT IDS_REG_MERGE_REFERENCE_ONLY = 33041;
constexpr UINT IDS_REG_MERGE_DEEP = 33042;
constexpr UINT IDS_REG_MERGE_KEEP_BASE = 33043;
constexpr UINT IDS_REG_SHOW_IDENTICAL_TREE_ITEMS = 33044;
constexpr UINT IDS_REG_SHOW_IDENTICAL_LIST_ITEMS = 33045;
constexpr UINT IDS_REG_SHOW_MERGE_OPTIONS = 33046;
constexpr UINT IDS_REG_SHOW_PROPERTIES = 33047;
constexpr UINT IDS_REG_COMPARE_PROPERTIES = 33048;
constexpr UINT IDS_REG_COMPARE_CONTROLLED_UNITS = 33049;
constexpr UINT IDS_REG_TOOL = 33060;
constexpr UINT IDS_REG_HELP_FILE_DIR = 33061;
constexpr UINT IDS_HELP_FILE = 33062;

// File types of compared files (the document keeps the identifier as its file type).
constexpr UINT IDS_FILETYPE_MDL = 32997;
constexpr UINT IDS_FILETYPE_CAT = 32998;
constexpr UINT IDS_FILETYPE_SUB = 32999;

// Start-up, command line and the automation entry: messages and ProgIDs.
constexpr UINT IDS_MSG_OLE_INIT_FAILED = 34000;   // no identifier given
constexpr UINT IDS_MSG_USAGE = 34001;             // no identifier given
constexpr UINT IDS_MSG_NO_SUCH_FILE = 34002;      // no identifier given
constexpr UINT IDS_MSG_NOT_MODEL_FILE = 34012;    // no identifier given
constexpr UINT IDS_MSG_SAME_MODEL = 34003;        // no identifier given
constexpr UINT IDS_MSG_STANDALONE = 34004;        // no identifier given
constexpr UINT IDS_MSG_TOOL_BUSY = 34005;         // no identifier given
constexpr UINT IDS_MSG_OPEN_MODEL_FIRST = 34006;  // no identifier given
constexpr UINT IDS_TOOL_PROGID = 34007;           // no identifier given
constexpr UINT IDS_APP_PROGID = 34008;            // no identifier given
constexpr UINT IDS_SERVER_PROGID = 34009;         // no identifier given

// Fatal failures of the tool: the run ends after the message.
constexpr UINT IDS_MSG_FATAL_DISPATCH = 34020;        // no identifier given
constexpr UINT IDS_MSG_FATAL_NOT_RESPONDING = 34021;  // no identifier given
constexpr UINT IDS_MSG_FATAL_OLE = 34022;             // no identifier given
constexpr UINT IDS_MSG_FATAL_OTHER = 34023;           // no identifier given
constexpr UINT IDS_MSG_FATAL_CONNECT = 34024;         // no identifier given

// Reading a side: progress captions and the per-item progress text.
constexpr UINT IDS_CAPTION_READING_BASE_MODEL = 34040;       // no identifier given
constexpr UINT IDS_CAPTION_READING_REFERENCE_MODEL = 34041;  // no identifier given
constexpr UINT IDS_CAPTION_READING_BASE_UNIT = 34042;        // no identifier given
constexpr UINT IDS_CAPTION_READING_REFERENCE_UNIT = 34043;   // no identifier given
constexpr UINT IDS_FMT_READING_ITEM = 34044;                 // no identifier given

// Progress captions of comparing, merging and refreshing.
constexpr UINT IDS_CAPTION_COMPARING = 32960;
constexpr UINT IDS_CAPTION_AUTOMATIC_MERGE_PROGRESS = 32961;
constexpr UINT IDS_CAPTION_MERGING = 32963;
constexpr UINT IDS_CAPTION_REFRESHING = 32965;

// Document and comparison messages.
constexpr UINT IDS_DIFF_ROOT_NONE = 32834;
constexpr UINT IDS_DIFF_ROOT_FOUND = 32835;
constexpr UINT IDS_MSG_MERGE_NOT_COMPLETED = 32962;
constexpr UINT IDS_MSG_REFRESH_NOT_COMPLETED = 32964;
constexpr UINT IDS_MSG_MODELS_DIFFER_AT_TOP = 32966;
constexpr UINT IDS_MSG_UNITS_DIFFER_AT_TOP = 33011;
constexpr UINT IDS_MSG_SAVE_CHANGES = 34045;           // no identifier given
constexpr UINT IDS_MSG_CONTACT_LOST = 34046;           // no identifier given
constexpr UINT IDS_MSG_SAVE_FAILED = 34047;            // no identifier given
constexpr UINT IDS_MSG_SAVE_FAILED_BECAUSE = 34051;    // no identifier given
constexpr UINT IDS_MSG_CHANGED_OUTSIDE = 34052;        // no identifier given
constexpr UINT IDS_MSG_SAVE_AS_REFERENCE = 34053;      // no identifier given

// Merge: the elements the unique-id guard left, and why.
constexpr UINT IDS_MSG_MERGE_IDS_TAKEN = 34055;        // no identifier given
constexpr UINT IDS_FMT_MERGE_LEFT_NOT_CREATED = 34056; // no identifier given
constexpr UINT IDS_FMT_MERGE_LEFT_OWN_ID = 34057;      // no identifier given
constexpr UINT IDS_FMT_MERGE_LEFT_MORE = 34058;        // no identifier given

// Controlled units.
constexpr UINT IDS_MSG_UNIT_UNREADABLE = 34060;  // no identifier given
constexpr UINT IDS_MSG_FILE_EXCEPTION = 34061;   // no identifier given
constexpr UINT IDS_MSG_UNIT_TMP_EXISTS = 34062;     // no identifier given
constexpr UINT IDS_MSG_UNIT_NOT_WRITTEN = 34063;    // no identifier given
constexpr UINT IDS_MSG_UNIT_NOT_RESTORED = 34064;   // no identifier given
constexpr UINT IDS_MSG_UNIT_NOT_LOADED = 34065;     // no identifier given

// Main frame: choosing the files (dialog titles, filters, refusals), opening windows, the status bar.
constexpr UINT IDS_CAPTION_GIVE_BASE = 34080;       // no identifier given
constexpr UINT IDS_CAPTION_GIVE_REFERENCE = 34081;  // no identifier given
constexpr UINT IDS_FILTER_MDL = 34082;              // no identifier given
constexpr UINT IDS_FILTER_CAT = 34083;              // no identifier given
constexpr UINT IDS_FILTER_SUB = 34084;              // no identifier given
constexpr UINT IDS_FILTER_ANY = 34085;              // no identifier given
constexpr UINT IDS_MSG_WRONG_FILE_TYPE = 34086;     // no identifier given
constexpr UINT IDS_MSG_SAME_REFERENCE = 34087;      // no identifier given
constexpr UINT IDS_MSG_TYPE_MISMATCH = 34088;       // no identifier given
constexpr UINT IDS_MSG_COMMAND_FAILED = 34089;      // no identifier given
constexpr UINT IDS_FMT_STATUS_ITEM = 34090;         // no identifier given

// Window titles: the window's prefix is followed by a name; the document title joins the two names.
constexpr UINT IDS_TITLE_BASE = 34100;        // no identifier given
constexpr UINT IDS_TITLE_REFERENCE = 34101;   // no identifier given
constexpr UINT IDS_TITLE_DIFFERENCE = 34102;  // no identifier given
constexpr UINT IDS_TITLE_SEPARATOR = 34103;   // no identifier given

// Merge and settings dialogs: captions and button texts set at run time, and the re-compare question.
constexpr UINT IDS_CAPTION_MERGE_OPTIONS = 34120;    // no identifier given
constexpr UINT IDS_BUTTON_APPLY = 34121;             // no identifier given
constexpr UINT IDS_CAPTION_AUTOMATIC_MERGE = 34122;  // no identifier given
constexpr UINT IDS_BUTTON_AUTOMATIC_MERGE = 34123;   // no identifier given
constexpr UINT IDS_CAPTION_SELECTIVE_MERGE = 34124;  // no identifier given
constexpr UINT IDS_BUTTON_MERGE = 34125;             // no identifier given
constexpr UINT IDS_MSG_RECOMPARE = 34126;            // no identifier given

// Status-bar prompts and tool tips of the commands (prompt, then tip after the line break).
// The text of the Refresh prompt is also the shared matching key of items that have no key of their own.
constexpr UINT IDS_PROMPT_COMPARE = 32771;
constexpr UINT IDS_PROMPT_MERGE_OPTIONS = 32780;
constexpr UINT IDS_PROMPT_SETTINGS = 32799;
constexpr UINT IDS_PROMPT_SAVE = 57603;
constexpr UINT IDS_PROMPT_NEXT_DIFF = 32783;
constexpr UINT IDS_PROMPT_PREVIOUS_DIFF = 32785;
constexpr UINT IDS_PROMPT_FIRST_DIFF = 32786;
constexpr UINT IDS_PROMPT_LAST_DIFF = 32789;
constexpr UINT IDS_PROMPT_HIDE_IDENTICAL_TREE = 32776;
constexpr UINT IDS_PROMPT_HIDE_IDENTICAL_LIST = 32801;
constexpr UINT IDS_PROMPT_MERGE = 32778;
constexpr UINT IDS_PROMPT_AUTOMATIC_MERGE = 32779;
constexpr UINT IDS_PROMPT_REFRESH = 32836;
constexpr UINT IDS_PROMPT_SPECIFICATION = 32802;
constexpr UINT IDS_DEFAULT_ITEM_KEY = IDS_PROMPT_REFRESH;

// Property lists: column headers, the unnamed row, truth values and the tool property-set rows.
constexpr UINT IDS_COLUMN_NAME = 32820;
constexpr UINT IDS_COLUMN_VALUE = 32822;
constexpr UINT IDS_COLUMN_BASE_VALUE = 32823;
constexpr UINT IDS_COLUMN_REFERENCE_VALUE = 32824;
constexpr UINT IDS_ROW_NONAME = 32804;
constexpr UINT IDS_TRUE = 32806;
constexpr UINT IDS_FALSE = 32807;
constexpr UINT IDS_PROP_EXTERNAL_DOCUMENT = 32845;
constexpr UINT IDS_PROP_PROPERTIES = 32846;
constexpr UINT IDS_PROP_SET_OPEN = 33050;
constexpr UINT IDS_PROP_SET_CLOSE = 33051;

// Property-row captions of the element kinds.
constexpr UINT IDS_PROP_NAME = 34200;                  // no identifier given
constexpr UINT IDS_PROP_STEREOTYPE = 34201;            // no identifier given
constexpr UINT IDS_PROP_UNIQUE_ID = 34202;             // no identifier given
constexpr UINT IDS_PROP_GLOBAL = 34203;                // no identifier given
constexpr UINT IDS_PROP_IS_ROOT_PACKAGE = 34204;       // no identifier given
constexpr UINT IDS_PROP_IS_CONTROLLED = 34205;         // no identifier given
constexpr UINT IDS_PROP_IS_LOADED = 34206;             // no identifier given
constexpr UINT IDS_PROP_IS_MODIFIABLE = 34207;         // no identifier given
constexpr UINT IDS_PROP_FILE_NAME = 34208;             // no identifier given
constexpr UINT IDS_PROP_CARDINALITY = 34209;           // no identifier given
constexpr UINT IDS_PROP_SPACE = 34210;                 // no identifier given
constexpr UINT IDS_PROP_PERSISTENCE = 34211;           // no identifier given
constexpr UINT IDS_PROP_ABSTRACT = 34212;              // no identifier given
constexpr UINT IDS_PROP_FUNDAMENTAL_TYPE = 34213;      // no identifier given
constexpr UINT IDS_PROP_LINK_CLASS = 34214;            // no identifier given
constexpr UINT IDS_PROP_EXPORT_CONTROL = 34215;        // no identifier given
constexpr UINT IDS_PROP_CLASS_KIND = 34216;            // no identifier given
constexpr UINT IDS_PROP_CONCURRENCY = 34217;           // no identifier given
constexpr UINT IDS_PROP_ASSOCIATION = 34218;           // no identifier given
constexpr UINT IDS_PROP_ASSIGNED_MODULE = 34219;       // no identifier given
constexpr UINT IDS_PROP_INIT_VALUE = 34220;            // no identifier given
constexpr UINT IDS_PROP_TYPE = 34221;                  // no identifier given
constexpr UINT IDS_PROP_STATIC = 34222;                // no identifier given
constexpr UINT IDS_PROP_CONTAINMENT = 34223;           // no identifier given
constexpr UINT IDS_PROP_DERIVED = 34224;               // no identifier given
constexpr UINT IDS_PROP_CATEGORY = 34225;              // no identifier given
constexpr UINT IDS_PROP_CLASS = 34226;                 // no identifier given
constexpr UINT IDS_PROP_USE_CASE = 34227;              // no identifier given
constexpr UINT IDS_PROP_RANK = 34228;                  // no identifier given
constexpr UINT IDS_PROP_SUPER_USE_CASE = 34229;        // no identifier given
constexpr UINT IDS_PROP_ROLE = 34230;                  // no identifier given
constexpr UINT IDS_PROP_RETURN_TYPE = 34231;           // no identifier given
constexpr UINT IDS_PROP_PRECONDITIONS = 34232;         // no identifier given
constexpr UINT IDS_PROP_POSTCONDITIONS = 34233;        // no identifier given
constexpr UINT IDS_PROP_SEMANTICS = 34234;             // no identifier given
constexpr UINT IDS_PROP_PROTOCOL = 34235;              // no identifier given
constexpr UINT IDS_PROP_QUALIFICATIONS = 34236;        // no identifier given
constexpr UINT IDS_PROP_EXCEPTIONS = 34237;            // no identifier given
constexpr UINT IDS_PROP_SIZE = 34238;                  // no identifier given
constexpr UINT IDS_PROP_TIME = 34239;                  // no identifier given
constexpr UINT IDS_PROP_CONST = 34240;                 // no identifier given
constexpr UINT IDS_PROP_SUPPLIER_NAME = 34241;         // no identifier given
constexpr UINT IDS_PROP_CLIENT_CARDINALITY = 34242;    // no identifier given
constexpr UINT IDS_PROP_SUPPLIER_CARDINALITY = 34243;  // no identifier given
constexpr UINT IDS_PROP_VIRTUAL = 34244;               // no identifier given
constexpr UINT IDS_PROP_FRIENDSHIP_REQUIRED = 34245;   // no identifier given
constexpr UINT IDS_PROP_INVOLVES_FRIENDSHIP = 34246;   // no identifier given
constexpr UINT IDS_PROP_AGGREGATE = 34247;             // no identifier given
constexpr UINT IDS_PROP_NAVIGABLE = 34248;             // no identifier given
constexpr UINT IDS_PROP_CONSTRAINTS = 34249;           // no identifier given
constexpr UINT IDS_PROP_KEY = 34250;                   // no identifier given
constexpr UINT IDS_PROP_IS_CLASS = 34251;              // no identifier given
constexpr UINT IDS_PROP_CLASS_NAME = 34252;            // no identifier given
constexpr UINT IDS_PROP_MULTIPLE_INSTANCES = 34253;    // no identifier given
constexpr UINT IDS_PROP_SENDER_OBJECT = 34254;         // no identifier given
constexpr UINT IDS_PROP_RECEIVER_OBJECT = 34255;       // no identifier given
constexpr UINT IDS_PROP_IS_MESSAGE_TO_SELF = 34256;    // no identifier given
constexpr UINT IDS_PROP_IS_OPERATION = 34257;          // no identifier given
constexpr UINT IDS_PROP_OPERATION = 34258;             // no identifier given
constexpr UINT IDS_PROP_SYNCHRONIZATION = 34259;       // no identifier given
constexpr UINT IDS_PROP_FREQUENCY = 34260;             // no identifier given
constexpr UINT IDS_PROP_SUPPLIER = 34261;              // no identifier given
constexpr UINT IDS_PROP_CLIENT = 34262;                // no identifier given
constexpr UINT IDS_PROP_SUPPLIER_VISIBILITY = 34263;   // no identifier given
constexpr UINT IDS_PROP_CLIENT_VISIBILITY = 34264;     // no identifier given
constexpr UINT IDS_PROP_SUPPLIER_SHARED = 34265;       // no identifier given
constexpr UINT IDS_PROP_CLIENT_SHARED = 34266;         // no identifier given
constexpr UINT IDS_PROP_HISTORY = 34267;               // no identifier given
constexpr UINT IDS_PROP_STATE_KIND = 34268;            // no identifier given
constexpr UINT IDS_PROP_STATE_DIAGRAM = 34269;         // no identifier given
constexpr UINT IDS_PROP_EVENT = 34270;                 // no identifier given
constexpr UINT IDS_PROP_ARGUMENTS = 34271;             // no identifier given
constexpr UINT IDS_PROP_CONDITION = 34272;             // no identifier given
constexpr UINT IDS_PROP_ACTION = 34273;                // no identifier given
constexpr UINT IDS_PROP_SEND_EVENT = 34274;            // no identifier given
constexpr UINT IDS_PROP_SEND_ARGUMENTS = 34275;        // no identifier given
constexpr UINT IDS_PROP_SEND_TARGET = 34276;           // no identifier given
constexpr UINT IDS_PROP_FROM = 34277;                  // no identifier given
constexpr UINT IDS_PROP_TO = 34278;                    // no identifier given
constexpr UINT IDS_PROP_TARGET = 34279;                // no identifier given
constexpr UINT IDS_PROP_ASSIGNED_CLASS = 34280;        // no identifier given
constexpr UINT IDS_PROP_VISIBLE_SUBSYSTEM = 34281;     // no identifier given
constexpr UINT IDS_PROP_PATH = 34282;                  // no identifier given
constexpr UINT IDS_PROP_DECLARATIONS = 34283;          // no identifier given
constexpr UINT IDS_PROP_ASSIGNED_LANGUAGE = 34284;     // no identifier given
constexpr UINT IDS_PROP_SUBSYSTEM = 34285;             // no identifier given
constexpr UINT IDS_PROP_MODULE = 34286;                // no identifier given
constexpr UINT IDS_PROP_TEXT = 34287;                  // no identifier given
constexpr UINT IDS_PROP_CHARACTERISTICS = 34288;       // no identifier given
constexpr UINT IDS_PROP_SCHEDULING = 34289;            // no identifier given
constexpr UINT IDS_PROP_PRIORITY = 34290;              // no identifier given
constexpr UINT IDS_PROP_MY_PROCESSOR = 34291;          // no identifier given
constexpr UINT IDS_PROP_DEVICE = 34292;                // no identifier given
constexpr UINT IDS_PROP_PROCESSOR = 34293;             // no identifier given

// Shown values of short codes: object persistence, message synchronization and frequency.
constexpr UINT IDS_VALUE_PERSISTENT = 34320;    // no identifier given
constexpr UINT IDS_VALUE_STATIC = 34321;        // no identifier given
constexpr UINT IDS_VALUE_TRANSIENT = 34322;     // no identifier given
constexpr UINT IDS_VALUE_SIMPLE = 34323;        // no identifier given
constexpr UINT IDS_VALUE_SYNCHRONOUS = 34324;   // no identifier given
constexpr UINT IDS_VALUE_BALKING = 34325;       // no identifier given
constexpr UINT IDS_VALUE_TIMEOUT = 34326;       // no identifier given
constexpr UINT IDS_VALUE_ASYNCHRONOUS = 34327;  // no identifier given
constexpr UINT IDS_VALUE_APERIODIC = 34328;     // no identifier given
constexpr UINT IDS_VALUE_PERIODIC = 34329;      // no identifier given

// Actions: the tool's kind name of a plain action, and the type labels by where an action was found.
constexpr UINT IDS_ACTION_KIND_NAME = 34340;              // no identifier given
constexpr UINT IDS_ACTION_TYPE_ON_ENTRY = 34341;          // no identifier given
constexpr UINT IDS_ACTION_TYPE_ON_EXIT = 34342;           // no identifier given
constexpr UINT IDS_ACTION_TYPE_ENTRY_UNTIL_EXIT = 34343;  // no identifier given
constexpr UINT IDS_ACTION_TYPE_UPON_EVENT = 34344;        // no identifier given

// Item text of connections between processors and devices.
constexpr UINT IDS_CONNECTION_TEXT = 34350;  // no identifier given

// Why a merge left an element reference-only; each is told once per merge.
constexpr UINT IDS_MSG_ASSOCIATION_OWNER_ELSEWHERE = 34400;  // no identifier given
constexpr UINT IDS_MSG_ASSOCIATION_OWNER_MISSING = 34401;    // no identifier given
constexpr UINT IDS_MSG_USE_CASE_DIAGRAM_NOT_MADE = 34402;    // no identifier given

// Installs the string table of Parvex with the framework; call once before any string is loaded.
void RegisterParvexResources();

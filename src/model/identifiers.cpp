/*
 * Tests names and builds them from free text, so that what is generated avoids words already in
 * use. Three word tables are sorted at compile time and searched through one helper that ignores
 * letter case; the other tests look at the characters alone. JoinedWords does not check its
 * result: DecideMemberName passes it to IsIdentifier first, and then to IsReservedWord and
 * IsMacroLike to decide on a suffix.
 */
#include "model/identifiers.h"

#include <algorithm>
#include <array>

#include "text/ascii.h"

namespace boxsmith {

namespace {

// Upper-cased and sorted, for a binary search: Turbo Pascal's and Free
// Pascal's reserved words (all modes) and the keywords of C++.
constexpr auto kReserved = [] {
  // The size must match the list: one too small does not compile, and one too large leaves empty
  // entries, which would make the empty text count as reserved.
  std::array<std::string_view, 147> words = {
      "ABSOLUTE",
      "ALIGNAS",
      "ALIGNOF",
      "AND",
      "AND_EQ",
      "ARRAY",
      "AS",
      "ASM",
      "AUTO",
      "BEGIN",
      "BITAND",
      "BITOR",
      "BOOL",
      "BREAK",
      "CASE",
      "CATCH",
      "CHAR",
      "CHAR16_T",
      "CHAR32_T",
      "CHAR8_T",
      "CLASS",
      "COMPL",
      "CONCEPT",
      "CONST",
      "CONST_CAST",
      "CONSTEVAL",
      "CONSTEXPR",
      "CONSTINIT",
      "CONSTREF",
      "CONSTRUCTOR",
      "CONTINUE",
      "CO_AWAIT",
      "CO_RETURN",
      "CO_YIELD",
      "DECLTYPE",
      "DEFAULT",
      "DELETE",
      "DESTRUCTOR",
      "DISPINTERFACE",
      "DIV",
      "DO",
      "DOUBLE",
      "DOWNTO",
      "DYNAMIC_CAST",
      "ELSE",
      "END",
      "ENUM",
      "EXCEPT",
      "EXPLICIT",
      "EXPORT",
      "EXPORTS",
      "EXTERN",
      "FALSE",
      "FILE",
      "FINALIZATION",
      "FINALLY",
      "FLOAT",
      "FOR",
      "FRIEND",
      "FUNCTION",
      "GENERIC",
      "GOTO",
      "IF",
      "IMPLEMENTATION",
      "IN",
      "INHERITED",
      "INITIALIZATION",
      "INLINE",
      "INT",
      "INTERFACE",
      "IS",
      "LABEL",
      "LIBRARY",
      "LONG",
      "MOD",
      "MUTABLE",
      "NAMESPACE",
      "NEW",
      "NIL",
      "NOEXCEPT",
      "NOT",
      "NOT_EQ",
      "NULLPTR",
      "OBJECT",
      "OF",
      "ON",
      "OPERATOR",
      "OR",
      "OR_EQ",
      "OUT",
      "PACKED",
      "PRIVATE",
      "PROCEDURE",
      "PROGRAM",
      "PROPERTY",
      "PROTECTED",
      "PUBLIC",
      "RAISE",
      "RECORD",
      "REGISTER",
      "REINTERPRET_CAST",
      "REPEAT",
      "REQUIRES",
      "RESOURCESTRING",
      "RETURN",
      "SELF",
      "SET",
      "SHL",
      "SHORT",
      "SHR",
      "SIGNED",
      "SIZEOF",
      "SPECIALIZE",
      "STATIC",
      "STATIC_ASSERT",
      "STATIC_CAST",
      "STRING",
      "STRUCT",
      "SWITCH",
      "TEMPLATE",
      "THEN",
      "THIS",
      "THREADVAR",
      "THREAD_LOCAL",
      "THROW",
      "TO",
      "TRUE",
      "TRY",
      "TYPE",
      "TYPEDEF",
      "TYPEID",
      "TYPENAME",
      "UNION",
      "UNIT",
      "UNSIGNED",
      "UNTIL",
      "USES",
      "USING",
      "VAR",
      "VIRTUAL",
      "VOID",
      "VOLATILE",
      "WCHAR_T",
      "WHILE",
      "WITH",
      "XOR",
      "XOR_EQ",
  };
  // The list as written is not in byte order: an underscore comes after the capitals, so
  // CONST_CAST belongs behind CONSTEVAL. Without the sort the binary search could miss words.
  std::sort(words.begin(), words.end());
  return words;
}();

// Upper-cased and sorted. What the fragment, the unit and the test program
// name from the runtime and the library outside a "with Dialog^" or a
// method, and the units that they and the programs around them commonly use.
constexpr auto kLibraryNames = [] {
  std::array<std::string_view, 45> words = {
      "APP",         "BFDEFAULT", "BFNORMAL",     "CRT",        "DESKTOP",   "DIALOGS",
      "DISPOSE",     "DOS",       "DRIVERS",      "EDITORS",    "EVCOMMAND", "EXIT",
      "HCNOCONTEXT", "HISTLIST",  "KBF2",         "MEMORY",     "MENUS",     "MSGBOX",
      "NEWITEM",     "NEWMENU",   "NEWSITEM",     "NEWSUBMENU", "OBJECTS",   "PBUTTON",
      "PCHECKBOXES", "PDIALOG",   "PINPUTLINE",   "PLABEL",     "PMENUBAR",  "PRADIOBUTTONS",
      "PSTATICTEXT", "PVIEW",     "SFMODAL",      "STDDLG",     "STRINGS",   "SW_WORD",
      "SYSTEM",      "SYSUTILS",  "TAPPLICATION", "TDIALOG",    "TEVENT",    "TRECT",
      "VALIDATE",    "VIEWS",     "WORD",
  };
  // The search needs byte order, so a name may be added anywhere in the list as long as it is in
  // capitals.
  std::sort(words.begin(), words.end());
  return words;
}();

// Upper-cased and sorted: the test program's own declarations, and the
// methods its calls of the dialog procedure would reach first.
constexpr auto kTestProgramNames = [] {
  std::array<std::string_view, 12> words = {
      "CLEAREVENT", "DONE", "GETEXTENT",  "HANDLEEVENT", "INIT",        "INITMENUBAR",
      "MENUBAR",    "RUN",  "SHOWDIALOG", "TEST",        "TEST_DIALOG", "TTEST",
  };
  std::sort(words.begin(), words.end());
  return words;
}();

// Only the text is upper-cased, so a table entry with a small letter would never be found.
template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& words, std::string_view text) {
  const std::string upper = UpperCase(text);
  return std::binary_search(words.begin(), words.end(), std::string_view(upper));
}

}  // namespace

// The empty test comes first because front() needs at least one character.
bool IsIdentifier(std::string_view text) {
  if (text.empty() || IsAsciiDigit(text.front())) {
    return false;
  }
  return std::all_of(text.begin(), text.end(), IsIdentifierChar);
}

// Both languages' words count in any letter case, whichever language is written: a label "Class"
// gives the member ClassField.
bool IsReservedWord(std::string_view text) { return IsIn(kReserved, text); }

bool IsLibraryName(std::string_view text) { return IsIn(kLibraryNames, text); }

bool IsTestProgramName(std::string_view text) { return IsIn(kTestProgramNames, text); }

// substr from 0 accepts texts shorter than two characters, even an empty one.
bool StartsLikeCommand(std::string_view text) {
  return SameLetters(text.substr(0, 2), "cm");
}

// An underscore makes this false, and so does a single letter. The identifier test keeps out
// digits alone: "OK" and "F1" pass, "42" does not.
bool IsMacroLike(std::string_view text) {
  return text.size() >= 2 && IsIdentifier(text) &&
         std::all_of(text.begin(), text.end(),
                     [](char c) { return IsAsciiUpper(c) || IsAsciiDigit(c); });
}

// Only a word's first character is changed, and every character other than a letter or digit, the
// underscore included, ends a word: "e-mail ID" gives EMailID. The result can be empty, or start
// with a digit as 2ndLine does for "2nd line", so it needs IsIdentifier before use as a name.
std::string JoinedWords(std::string_view text) {
  std::string joined;
  bool wordStart = true;
  for (char c : text) {
    if (!IsAsciiLetterOrDigit(c)) {
      wordStart = true;
      continue;
    }
    joined.push_back(wordStart ? AsciiUpper(c) : c);
    wordStart = false;
  }
  return joined;
}

}  // namespace boxsmith

#include "model/identifiers.h"

#include <algorithm>
#include <array>

#include "text/text_ops.h"

namespace boxsmith {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Upper-cased and sorted, for a binary search: Turbo Pascal's and Free
// Pascal's reserved words (all modes) and the keywords of C++.
constexpr auto kReserved = [] {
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
  std::sort(words.begin(), words.end());
  return words;
}();

}  // namespace

bool IsIdentifier(std::string_view text) {
  if (text.empty() || IsDigit(text.front())) {
    return false;
  }
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; });
}

bool IsReservedWord(std::string_view text) {
  const std::string upper = UpperCase(text);
  return std::binary_search(kReserved.begin(), kReserved.end(), std::string_view(upper));
}

std::string JoinedWords(std::string_view text) {
  std::string joined;
  bool wordStart = true;
  for (char c : text) {
    if (!IsLetter(c) && !IsDigit(c)) {
      wordStart = true;
      continue;
    }
    if (wordStart && c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
    joined.push_back(c);
    wordStart = false;
  }
  return joined;
}

}  // namespace boxsmith

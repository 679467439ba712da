// The names the generated programs give the parts of a dialog, made from
// the dialog's identifier once (Login gives TLoginData, NewLoginDialog,
// newLoginDialog), and the test program's menu command.
#pragma once

#include <string>
#include <string_view>

namespace boxsmith {

// What the test program's menu sends; the unit and the C++ sources declare
// it too when a button sends it.
inline constexpr std::string_view kMenuCommandName = "cmNow";

// A unit's: its data record, its own dialog type, and the functions that
// build and run the dialog.
struct UnitNames {
  std::string dataPointer;    // PLoginData
  std::string dataType;       // TLoginData
  std::string dialogPointer;  // PLoginDialog
  std::string dialogType;     // TLoginDialog
  std::string newFunction;    // NewLoginDialog
  std::string execFunction;   // ExecLoginDialog
  // With --extended: the list box's and the memo's field types, the memo's
  // buffer size, and the calls that fill a record with the drawn values and
  // free what the first made.
  std::string listType;       // TLoginListBox
  std::string memoType;       // TLoginMemo
  std::string memoView;       // TLoginMemoView, the memo whose buffer keeps its size
  std::string memoViewPointer;  // PLoginMemoView
  std::string memoSize;       // LoginMemoSize
  std::string drawnFunction;  // InitLoginData
  std::string freeFunction;   // DoneLoginData
  // With a legend's help: the function that gives a help context's hint.
  std::string hintFunction;  // LoginHint
  // With a legend's picture: the picture validator whose message shows.
  std::string picturePointer;  // PLoginPicture
  std::string pictureType;     // TLoginPicture
  // With a range from -2147483648: the range validator whose message shows it.
  std::string rangePointer;  // PLoginRange
  std::string rangeType;     // TLoginRange
};

// The C++ sources': the data struct and the two functions.
struct CppNames {
  std::string dataStruct;    // LoginData
  std::string newFunction;   // newLoginDialog
  std::string execFunction;  // execLoginDialog
  // With --extended: the memo's buffer size and the functions that fill a
  // struct with the drawn values and free what the first made.
  std::string memoSize;       // LoginMemoSize
  std::string drawnFunction;  // initLoginData
  std::string freeFunction;   // doneLoginData
  std::string hintFunction;   // loginHint
};

UnitNames UnitNamesOf(std::string_view dialog);
// The data struct alone, which no member of it may be named.
std::string CppDataStructName(std::string_view dialog);
CppNames CppNamesOf(std::string_view dialog);

}  // namespace boxsmith

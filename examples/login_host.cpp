// A program that uses the dialog drawn in login.txt. Make its header, then
// compile this file against tvision (installed under PREFIX):
//
//     boxsmith login.txt --lang=cpp
//     g++ -std=c++17 login_host.cpp -IPREFIX/include PREFIX/lib/libtvision.a
//         -lncursesw -ltinfo -lgpm -o login_host       (one line)
//
// It shows the dialog with the user name filled in, and once the screen is
// back it prints the command that closed the dialog and what the dialog held.
#include "login.hpp"

#define Uses_TApplication
#include <tvision/tv.h>

#include <cstdio>
#include <cstring>

class THostApp : public TApplication
{
public:
    THostApp() :
        TProgInit(&TApplication::initStatusLine, &TApplication::initMenuBar,
                  &TApplication::initDeskTop)
    {
    }
};

int main()
{
    LoginData data = {};
    std::strcpy(data.UserName, "guest");
    ushort command;
    {
        THostApp app;
        command = execLoginDialog(data);
        // The terminal is given back before anything is printed.
        app.suspend();
        app.shutDown();
    }
    std::printf("command: %s\n", command == cmOK ? "cmOK" : command == cmCancel ? "cmCancel" : "other");
    std::printf("user name: %s\n", data.UserName);
    std::printf("password: %s\n", data.Password);
    std::printf("remember me: %s\n", data.CBoxData1 & 1 ? "yes" : "no");
    return 0;
}

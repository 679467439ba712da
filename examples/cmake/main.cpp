// Shows the sign-in dialog, then the preferences, and once the screen is
// back prints what each returned. The headers come from the drawings in
// dialogs/ at build time.
#include "login.hpp"
#include "prefs.hpp"

#define Uses_TApplication
#include <tvision/tv.h>

#include <cstdio>
#include <cstring>

class TDemoApp : public TApplication
{
public:
    TDemoApp() :
        TProgInit(&TApplication::initStatusLine, &TApplication::initMenuBar,
                  &TApplication::initDeskTop)
    {
    }
};

static const char* commandName(ushort command)
{
    return command == cmOK ? "cmOK" : command == cmCancel ? "cmCancel" : "another command";
}

int main()
{
    LoginData login = {};
    std::strcpy(login.UserName, "guest");
    PrefsData prefs = {};
    std::strcpy(prefs.TabSize, "8");
    ushort signedIn, edited;
    {
        TDemoApp app;
        signedIn = execLoginDialog(login);
        edited = execPrefsDialog(prefs);
        // The terminal is given back before anything is printed.
        app.suspend();
        app.shutDown();
    }
    std::printf("sign in: %s, user %s\n", commandName(signedIn), login.UserName);
    std::printf("preferences: %s, tab size %s\n", commandName(edited), prefs.TabSize);
    return 0;
}

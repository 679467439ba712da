// The application drawn in desk.txt. Its menu bar, status line, commands
// and dialogs come from desk.hpp, which the build writes from desk.txt and
// the dialogs it shows; this program answers what the drawing leaves to it.
#include "desk.hpp"

#define Uses_MsgBox
#define Uses_TApplication
#define Uses_TDeskTop
#include <tvision/tv.h>

class TDeskApp : public TApplication
{
public:
    TDeskApp() : TProgInit(&newDeskStatusLine, &newDeskMenuBar, &TApplication::initDeskTop) {}

    void handleEvent(TEvent& event) override
    {
        TApplication::handleEvent(event);
        if (event.what != evCommand)
            return;
        const ushort command = event.message.command;
        // The dispatch shows the dialog an item opens; records keeps what
        // the user typed, unless the dialog was cancelled.
        if (deskDispatch(records, command))
        {
            if (command == cmSignin && records.loginData.UserName[0] != '\0')
                messageBox(mfInformation | mfOKButton, "\003Signed in as %s.",
                           records.loginData.UserName);
        }
        else if (command == cmHelp)
        {
            // The preferences' Help button: the dispatch handed it on, and
            // kept what was typed. Show the help, then the dialog again.
            messageBox("\003Both sizes are in columns.", mfInformation | mfOKButton);
            deskDispatch(records, cmPreferences);
        }
        else if (command == cmAbout)
            messageBox("\003Desk: a menu bar, a status line and two dialogs, all drawn.",
                       mfInformation | mfOKButton);
        else
            return;
        clearEvent(event);
    }

private:
    DeskRecords records;
};

int main()
{
    TDeskApp app;
    app.run();
    app.shutDown();
    return 0;
}

// Reads a dialog back from a resource file written by a generated C++
// resource builder, with the library's own TResourceFile::get, and lists
// what it holds, one fact a line:
//   resources <count>          the number of resources in the file
//   resource <name>            one line per resource, in index order
//   title <title>              the dialog's title
//   bounds <ax> <ay> <bx> <by> the dialog's rectangle
//   view <kind> [<text>]       one line per subview, in the order inserted
// Usage: loadres <resource file> <resource name>. Exit status 1 when the
// file or the resource cannot be read.
#define Uses_TButton
#define Uses_TCheckBoxes
#define Uses_TDialog
#define Uses_TFrame
#define Uses_TInputLine
#define Uses_TLabel
#define Uses_TRadioButtons
#define Uses_TResourceFile
#define Uses_TStaticText
#define Uses_TStreamableClass
#define Uses_TStringCollection
#define Uses_fpstream
#include <tvision/tv.h>

#include <cstdio>
#include <fstream>

__link(RButton)
__link(RCheckBoxes)
__link(RDialog)
__link(RFrame)
__link(RInputLine)
__link(RLabel)
__link(RRadioButtons)
__link(RResourceCollection)
__link(RStaticText)

// A cluster's items are its own: reached through a pointer to the member.
struct ClusterItems : TCluster
{
    static short count(TCluster* cluster)
    {
        return (cluster->*(&ClusterItems::strings))->getCount();
    }
};

static void listView(TView* view, void*)
{
    char text[256];
    if (dynamic_cast<TFrame*>(view))
        std::printf("view Frame\n");
    else if (TButton* button = dynamic_cast<TButton*>(view))
        std::printf("view Button %s\n", button->title ? button->title : "");
    else if (TLabel* label = dynamic_cast<TLabel*>(view))
    {
        label->getText(text);
        std::printf("view Label %s\n", text);
    }
    else if (TStaticText* staticText = dynamic_cast<TStaticText*>(view))
    {
        staticText->getText(text);
        std::printf("view StaticText %s\n", text);
    }
    else if (dynamic_cast<TInputLine*>(view))
        std::printf("view InputLine\n");
    else if (TRadioButtons* radio = dynamic_cast<TRadioButtons*>(view))
        std::printf("view RadioButtons %d\n", ClusterItems::count(radio));
    else if (TCheckBoxes* check = dynamic_cast<TCheckBoxes*>(view))
        std::printf("view CheckBoxes %d\n", ClusterItems::count(check));
    else
        std::printf("view Unknown\n");
}

int main(int argc, char** argv)
{
    if (argc != 3 || !std::ifstream(argv[1]).good())
    {
        std::printf("cannot open %s\n", argc > 1 ? argv[1] : "");
        return 1;
    }
    TResourceFile* resources = new TResourceFile(new fpstream(argv[1], ios::in));
    std::printf("resources %d\n", resources->count());
    for (short i = 0; i < resources->count(); ++i)
        std::printf("resource %s\n", resources->keyAt(i));
    TDialog* dialog = dynamic_cast<TDialog*>(static_cast<TView*>(resources->get(argv[2])));
    if (!dialog)
    {
        std::printf("no dialog named %s\n", argv[2]);
        return 1;
    }
    std::printf("title %s\n", dialog->getTitle(0));
    std::printf("bounds %d %d %d %d\n", dialog->origin.x, dialog->origin.y,
                dialog->origin.x + dialog->size.x, dialog->origin.y + dialog->size.y);
    // Subviews from the first inserted (the frame) to the last.
    TView* view = dialog->last;
    if (view)
        do
        {
            listView(view, nullptr);
            view = view->prev();
        } while (view != dialog->last);
    TObject::destroy(dialog);
    TObject::destroy(resources);
    return 0;
}

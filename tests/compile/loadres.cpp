// Reads a dialog back from a resource file written by a generated C++
// resource builder, with the library's own TResourceFile::get, and lists
// what it holds, one fact a line:
//   resources <count>          the number of resources in the file
//   resource <name>            one line per resource, in index order
//   title <title>              the dialog's title
//   bounds <ax> <ay> <bx> <by> the dialog's rectangle
//   view <kind> [<text>]       one line per subview, in the order inserted;
//                              an input line with its text, a cluster with
//                              its value, a list box with its items, a memo
//                              with its text's length, when not empty
//   validator <kind> <what>    after an input line with a validator: Range
//                              min max, Filter chars, Picture picture
//                              [fill], Lookup texts
//   validates on leaving       after a control with ofValidate
//   help <context>             after a control with a help context
// Usage: loadres <resource file> <resource name>. Exit status 1 when the
// file or the resource cannot be read.
#define Uses_TButton
#define Uses_TCheckBoxes
#define Uses_TDialog
#define Uses_TFilterValidator
#define Uses_TFrame
#define Uses_THistory
#define Uses_TInputLine
#define Uses_TLabel
#define Uses_TListBox
#define Uses_TMemo
#define Uses_TPXPictureValidator
#define Uses_TRadioButtons
#define Uses_TRangeValidator
#define Uses_TResourceFile
#define Uses_TScrollBar
#define Uses_TStaticText
#define Uses_TStreamableClass
#define Uses_TStringCollection
#define Uses_TStringLookupValidator
#define Uses_fpstream
#include <tvision/tv.h>

#include <cstdio>
#include <fstream>

__link(RButton)
__link(RCheckBoxes)
__link(RDialog)
__link(RFilterValidator)
__link(RFrame)
__link(RHistory)
__link(RInputLine)
__link(RLabel)
__link(RListBox)
__link(RMemo)
__link(RPXPictureValidator)
__link(RRadioButtons)
__link(RRangeValidator)
__link(RResourceCollection)
__link(RScrollBar)
__link(RStaticText)
__link(RStringCollection)
__link(RStringLookupValidator)

// A cluster's items are its own: reached through a pointer to the member.
struct ClusterItems : TCluster
{
    static short count(TCluster* cluster)
    {
        return (cluster->*(&ClusterItems::strings))->getCount();
    }
    static uint32_t valueOf(TCluster* cluster) { return cluster->*(&ClusterItems::value); }
};

struct HistoryId : THistory
{
    static ushort of(THistory* history) { return history->*(&HistoryId::historyId); }
};

struct MemoLength : TMemo
{
    static uint of(TMemo* memo) { return memo->*(&MemoLength::bufLen); }
};

// An input line's validator is private: an explicit instantiation may name
// it, and hands the member's pointer out through a friend.
TValidator* TInputLine::*validatorMember();

template <TValidator* TInputLine::*Member>
struct ValidatorAccess
{
    friend TValidator* TInputLine::*validatorMember() { return Member; }
};

template struct ValidatorAccess<&TInputLine::validator>;

// The validators' own fields are protected.
struct RangeOf : TRangeValidator
{
    static int32_t minOf(TRangeValidator* v) { return v->*(&RangeOf::min); }
    static int32_t maxOf(TRangeValidator* v) { return v->*(&RangeOf::max); }
};

struct FilterOf : TFilterValidator
{
    static const char* of(TFilterValidator* v) { return v->*(&FilterOf::validChars); }
};

struct PictureOf : TPXPictureValidator
{
    static const char* of(TPXPictureValidator* v) { return v->*(&PictureOf::pic); }
};

struct LookupOf : TStringLookupValidator
{
    static TStringCollection* of(TStringLookupValidator* v) { return v->*(&LookupOf::strings); }
};

static void printValidator(TInputLine* input)
{
    TValidator* validator = input->*validatorMember();
    if (!validator)
        return;
    // A range validator is a filter too: asked first.
    if (TRangeValidator* range = dynamic_cast<TRangeValidator*>(validator))
        std::printf("validator Range %ld %ld\n", long(RangeOf::minOf(range)),
                    long(RangeOf::maxOf(range)));
    else if (TFilterValidator* filter = dynamic_cast<TFilterValidator*>(validator))
        std::printf("validator Filter %s\n", FilterOf::of(filter));
    else if (TPXPictureValidator* picture = dynamic_cast<TPXPictureValidator*>(validator))
        std::printf("validator Picture %s%s\n", PictureOf::of(picture),
                    (picture->options & voFill) != 0 ? " fill" : "");
    else if (TStringLookupValidator* lookup = dynamic_cast<TStringLookupValidator*>(validator))
    {
        std::printf("validator Lookup");
        TStringCollection* texts = LookupOf::of(lookup);
        for (short i = 0; texts && i < texts->getCount(); ++i)
            std::printf(" %s", static_cast<const char*>(texts->at(i)));
        std::printf("\n");
    }
    else
        std::printf("validator Unknown\n");
}

static void printProperties(TView* view)
{
    if (TInputLine* input = dynamic_cast<TInputLine*>(view))
        printValidator(input);
    if ((view->options & ofValidate) != 0)
        std::printf("validates on leaving\n");
    if (view->helpCtx != hcNoContext)
        std::printf("help %u\n", unsigned(view->helpCtx));
}

static void printValue(TCluster* cluster)
{
    if (const uint32_t value = ClusterItems::valueOf(cluster))
        std::printf(" value %u", unsigned(value));
    std::printf("\n");
}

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
    else if (TInputLine* input = dynamic_cast<TInputLine*>(view))
        std::printf("view InputLine%s%s\n", *input->data ? " " : "", input->data);
    else if (TRadioButtons* radio = dynamic_cast<TRadioButtons*>(view))
    {
        std::printf("view RadioButtons %d", ClusterItems::count(radio));
        printValue(radio);
    }
    else if (TCheckBoxes* check = dynamic_cast<TCheckBoxes*>(view))
    {
        std::printf("view CheckBoxes %d", ClusterItems::count(check));
        printValue(check);
    }
    else if (THistory* history = dynamic_cast<THistory*>(view))
        std::printf("view History %u\n", unsigned(HistoryId::of(history)));
    else if (dynamic_cast<TScrollBar*>(view))
        std::printf("view ScrollBar\n");
    else if (TListBox* list = dynamic_cast<TListBox*>(view))
    {
        std::printf("view ListBox");
        for (short i = 0; list->list() && i < list->list()->getCount(); ++i)
            std::printf(" %s", static_cast<const char*>(list->list()->at(i)));
        std::printf("\n");
    }
    else if (TMemo* memo = dynamic_cast<TMemo*>(view))
    {
        std::printf("view Memo");
        if (const uint length = MemoLength::of(memo))
            std::printf(" %u", length);
        std::printf("\n");
    }
    else
        std::printf("view Unknown\n");
    printProperties(view);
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

/*
 * Gives the driver tests two views of the same entry points, the addresses the program's
 * references hold and those the dynamic loader reports, so that a test can compare them by name.
 * It also builds a main window whose card list comes from a given count and given texts. The
 * constructor sets count and handler, Activate then shows the window, and ListText may be called
 * only after Activate returned true, since it uses the card window unchecked.
 */
#include "DriverFixture.h"

#include "LLQELDRV.h"
#include "Menus.h"
#include "TSetupSupporter.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <dlfcn.h>

namespace {

// The reference is passed by value, so the result keeps the address of that moment, null included;
// binding again later does not change it.
template <typename Function>
BoundReference Bound(const char* name, Function reference)
{
    return {name, reinterpret_cast<void*>(reference)};
}

} // namespace

// The string is what dlsym later looks up and the variable is what is read, so both halves of a
// pair must name the same entry point.
QList<BoundReference> BoundReferences()
{
    using namespace LLQELDRV;
    // clang-format off
    return {
        Bound("GetNumCards", GetNumCards),         Bound("QueryCardInfo", QueryCardInfo),
        Bound("QueryBARBase", QueryBARBase),       Bound("WaitForIRQ", WaitForIRQ),
        Bound("COSWaitForIRQ", COSWaitForIRQ),     Bound("WDGHandleIRQ", WDGHandleIRQ),
        Bound("AbortRequest", AbortRequest),       Bound("CloseCard", CloseCard),
        Bound("WDGInit", WDGInit),                 Bound("WDGSetTimeout", WDGSetTimeout),
        Bound("WDGSetResetDuration", WDGSetResetDuration), Bound("WDGPet", WDGPet),
        Bound("WDGReadTemp", WDGReadTemp),         Bound("WDGReadStatus", WDGReadStatus),
        Bound("WDGStart", WDGStart),               Bound("WDGStop", WDGStop),
        Bound("EmergencyReboot", EmergencyReboot), Bound("InPortB", InPortB),
        Bound("OutPortB", OutPortB),               Bound("InPort", InPort),
        Bound("OutPort", OutPort),                 Bound("InPortL", InPortL),
        Bound("OutPortL", OutPortL),               Bound("InPortDWord", InPortDWord),
        Bound("OutPortDWord", OutPortDWord),       Bound("RelInPortB", RelInPortB),
        Bound("RelOutPortB", RelOutPortB),         Bound("RelInPort", RelInPort),
        Bound("RelOutPort", RelOutPort),           Bound("RelInPortL", RelInPortL),
        Bound("RelOutPortL", RelOutPortL),         Bound("RelInPortDWord", RelInPortDWord),
        Bound("RelOutPortDWord", RelOutPortDWord),
    };
    // clang-format on
}

void* AddressInLoadedLibrary(const char* name)
{
    // With RTLD_NOLOAD dlopen only finds a library that is already in the process, so this check
    // cannot load the driver itself and hide that the program did not.
    void* library = dlopen(LLQELDRV::DriverFileName, RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    void* address = dlsym(library, name);
    dlclose(library); // only drops the reference RTLD_NOLOAD added
    return address;
}

CardListFixture::CardListFixture(int count, const QStringList& texts)
{
    // The variable belongs to the process and stays set after the fixture is gone, until the next
    // fixture or test overwrites it.
    qputenv("QELDRV_FAKE_CARDS", QByteArray::number(count));
    form.SetSup->SetOnGetCardString([this, texts](QObject* sender, std::int32_t index) {
        if (sender == form.SetSup)
            asked << index;
        // An index past the end of the texts gives an empty string, so a fixture may have fewer
        // texts than cards.
        return texts.value(index);
    });
}

bool CardListFixture::Activate()
{
    form.show();
    // The card window takes the activation as soon as it is shown, so wait
    // for the window rather than for the main window to stay active.
    return QTest::qWaitFor([this] { return form.SetSup->PCIForm() != nullptr; });
}

QString CardListFixture::ListText() const
{
    return form.SetSup->PCIForm()->PCIMemo->toPlainText();
}

QString CardListFixture::Title() const
{
    return form.SetSup->HeaderLabel()->text();
}

QStringList CardListFixture::FileCaptions() const
{
    return Captions(form.File1->actions());
}

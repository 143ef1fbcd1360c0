// Construction, start and destruction of the scenario context, and the
// resident calls and system registers.
#include "vr/VrScenario.h"

#include <cstring>

#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/registry.h"
#include "vr/VrFile.h"
#include "vr/VrNimbra.h"
#include "vr/VrPathName.h"
#include "vr/VrRegistryKey.h"

namespace {
// The system-register file is the base path text plus this suffix. For example, a base of
// "data\\main" gives "data\\main.system.dat".
constexpr const char* kSystemRegisterSuffix = ".system.dat";
constexpr const char* kEudcKey = "EUDC\\932";
constexpr const char* kEudcValue = "SystemDefaultEUDCFont";
} // namespace

VrScenario::VrScenario(VrNimbra* owner)
    : engine(owner),
      eudcFontSaved(VrString::kDefaultBlockSize),
      eudcFontCurrent(VrString::kDefaultBlockSize),
      userWords{},
      spareWords{},
      eudcMode(0),
      currentFunctionName(VrString::kDefaultBlockSize),
      currentLibraryName(VrString::kDefaultBlockSize),
      nextFunctionName(VrString::kDefaultBlockSize),
      nextLibraryName(VrString::kDefaultBlockSize),
      resident(nullptr)
{
    random.seed(-1);
}

VrScenario::~VrScenario()
{
    // The EUDC font is restored only when the context was started with a nonzero mode. A null font
    // name makes setEudcFont write the saved value back.
    if (eudcMode != 0)
        setEudcFont(nullptr);
    reset();
    currentFunctionName.release();
    currentLibraryName.release();
    nextFunctionName.release();
    nextLibraryName.release();
    extraList.clearAll();
    sysRegs.free();
    objects.clearAll();
    // The remaining members (sound, music and CD players, which stop their
    // threads, then the registers and the base path) go in reverse order of
    // declaration, which is the order the context is taken apart in.
}

void VrScenario::attach(VrNimbra* owner, const char* basePathText, int intCount, int strCount, int sysCount,
                        int mode)
{
    engine = owner;
    // attach replaces the engine before start, so start links the new engine to this context.
    start(basePathText, intCount, strCount, sysCount, mode);
}

void VrScenario::start(const char* basePathText, int intCount, int strCount, int sysCount, int mode)
{
    eudcMode = mode;
    basePath.className.create(VrString::kDefaultBlockSize, basePathText);
    intRegs.create(intCount);
    strRegs.create(strCount);
    sysRegs.create(sysCount);
    spareWords[0] = 0;
    spareWords[1] = 0;

    // The original font is saved only while eudcFontSaved is empty, so a repeated start keeps the
    // first value. EUDC is disabled around the registry read.
    if (eudcMode != 0 && eudcFontSaved.length() == 0) {
        EnableEUDC(FALSE);
        VrRegistryKey key;
        key.create(HKEY_CURRENT_USER, kEudcKey, REG_OPTION_NON_VOLATILE, nullptr);
        eudcFontSaved.create(VrString::kDefaultBlockSize, key.getString(kEudcValue).text());
        key.close();
        EnableEUDC(TRUE);
    }

    VrPathName file;
    file.set(systemRegisterFile());
    // System registers are read only when the file exists. Otherwise they keep the values
    // sysRegs.create gave them.
    if (GetFileAttributesA(file.text()) != INVALID_FILE_ATTRIBUTES) {
        VrFile in;
        in.openByName(file.text(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
        sysRegs.read(in);
        in.close();
    }

    // The engine is pointed at this context last, once its registers are ready.
    if (engine != nullptr)
        engine->currentScenario = this;
}

VrString VrScenario::systemRegisterFile()
{
    VrString name(VrString::kDefaultBlockSize);
    name.append(basePath.className.text());
    name.append(kSystemRegisterSuffix);
    return name;
}

int VrScenario::callResident(const char* exportName, int a, int b, int c, int d)
{
    // A null engine, resident module or name returns 0, and so does a missing export. A caller
    // cannot tell these apart from an export that returns 0.
    if (engine == nullptr || resident == nullptr || exportName == nullptr)
        return 0;
    // The export is looked up again on every call; nothing is cached.
    const auto entry = reinterpret_cast<VrResidentEntry>(resident->proc(exportName));
    if (entry == nullptr)
        return 0;
    return entry(this, a, b, c, d);
}

void VrScenario::loadResident(const char* moduleName)
{
    if (resident != nullptr)
        resident->load(moduleName, 0);
}

LONG* VrScenario::setSystemRegister(int index, LONG value, int save)
{
    *sysRegs.item(index) = value;
    // Each save rewrites the whole file with CREATE_ALWAYS. To set several registers, pass save 0
    // and call saveSystemRegisters once at the end.
    if (save != 0)
        saveSystemRegisters();
    // The returned pointer points into sysRegs itself, not at a copy.
    return sysRegs.item(index);
}

void VrScenario::saveSystemRegisters()
{
    const VrString name = systemRegisterFile();
    VrFile out;
    out.openByName(name.text(), CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                   FILE_ATTRIBUTE_NORMAL);
    sysRegs.write(out);
    out.close();
}

void VrScenario::setEudcFont(const char* fontFile)
{
    EnableEUDC(FALSE);
    VrRegistryKey key;
    key.create(HKEY_CURRENT_USER, kEudcKey, REG_OPTION_NON_VOLATILE, nullptr);
    if (fontFile != nullptr) {
        VrPathName path;
        path.set(fontFile);
        // A font path that does not exist changes neither the registry nor eudcFontCurrent.
        if (GetFileAttributesA(path.text()) != INVALID_FILE_ATTRIBUTES) {
            key.setString(kEudcValue, path.path);
            eudcFontCurrent.create(VrString::kDefaultBlockSize, path.text());
        }
    } else if (eudcFontCurrent.buffer != eudcFontSaved.buffer &&
               std::strcmp(eudcFontCurrent.text(), eudcFontSaved.text()) != 0) {
        // The saved font is written back only when the current string differs from it, both as a
        // buffer and as text.
        key.setString(kEudcValue, eudcFontSaved);
    }
    key.close();
    EnableEUDC(TRUE);
}

void VrScenario::reownStrings()
{
    VrString* const names[] = {&currentFunctionName, &currentLibraryName, &nextFunctionName, &nextLibraryName};
    // One scratch string is reused. Each name and each string register is rebuilt from its own
    // text and then assigned back.
    VrString fresh(VrString::kDefaultBlockSize);
    for (VrString* name : names) {
        fresh.create(VrString::kDefaultBlockSize, name->text());
        name->assign(fresh);
    }
    for (LONG i = 0; i < strRegs.count; ++i) {
        VrString& reg = strRegs.items[i];
        fresh.create(VrString::kDefaultBlockSize, reg.text());
        reg.assign(fresh);
    }
}

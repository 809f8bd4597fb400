// Packing the window's fields as "Write to device" does.
#include "commands/PackFields.h"

#include "commands/StandardErrorText.h"
#include "config/ConfigBuilder.h"
#include "config/IntegerConversion.h"

namespace commands {

bool PackFields(const config::FormFields& fields, config::ConfigImage& image,
                const config::Clock& clock, ports::Dialogs& dialogs) {
    try {
        return config::BuildConfigImage(fields, image, clock, dialogs);
    } catch (const config::EConvertError& error) {
        dialogs.ErrorBox(StandardErrorText(error.what()));
        return false;
    }
}

}  // namespace commands

// px-soak: runs the controller's main window for a while against virtual units and checks that
// it keeps answering and keeps showing what the units hold (docs/soak.md).
#include "InterfaceFonts.h"
#include "ResourceBundles.h"
#include "SoakCampaign.h"
#include "SoakOptions.h"
#include "Startup.h"

#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    const std::optional<SoakOptions> options = SoakOptions::parse(arguments, &error);
    if (!options) {
        std::fputs(qPrintable(error + QLatin1Char('\n')), stderr);
        return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h")) ? 0 : 2;
    }

    SoakCampaign campaign(*options);
    campaign.prepareEnvironment();

    // The controller's own start-up pieces, in its order.
    px::resources::registerBundles();
    QImageReader::setAllocationLimit(0);
    QGuiApplication app(argc, argv);
    px::app::applyIdentity();
    px::platform::registerInterfaceFonts();
    px::app::setUpLanguages();

    return campaign.run();
}

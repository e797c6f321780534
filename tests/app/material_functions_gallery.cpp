// Shows the editor of one material function section on a real display to look at it (for
// example under Xvfb):
//   material_functions_gallery <material file> <section number> [screenshot.png] [de]
// The section editor works on a copy of the material, which is never saved. With a screenshot
// name the window is saved into it after two seconds and the program ends; without one the
// window stays open. "de" shows the German texts of the build tree's translation.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>

#include <KOR_Path.h>

#include <MM_Material.h>

#include "HyrMaterialChartTableWidget.h"

int main(int argc, char ** argv) {
	if (argc < 3) {
		std::fprintf(stderr, "Usage: material_functions_gallery <material file> <section number> [screenshot.png] [de]\n");
		return 2;
	}
	QApplication app(argc, argv);
	Q_INIT_RESOURCE(Hygrion6);
	QTranslator translator;
	if (argc > 4 && QString(argv[4]) == "de") {
		QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
		if (translator.load("Hygrion6_de", HYGRION_GALLERY_TRANSLATIONS))
			app.installTranslator(&translator);
	}
	MM::Material material;
	try {
		material.read(KOR::Path(argv[1]));
	}
	catch (std::exception & ex) {
		std::fprintf(stderr, "%s\n", ex.what());
		return 1;
	}
	HyrMaterialChartTableWidget widget;
	widget.resize(1400, 650);
	widget.setWindowTitle("Material function section");
	if (!widget.setMaterialFunction(&material, static_cast<HyrMaterialChartTableWidget::MaterialFunctionType>(std::atoi(argv[2]))))
		std::fprintf(stderr, "Section %s is not valid.\n", argv[2]);
	widget.show();
	if (argc > 3) {
		const QString shot = QString::fromLocal8Bit(argv[3]);
		QTimer::singleShot(2000, &widget, [&widget, shot]() {
			widget.grab().save(shot);
			QApplication::quit();
		});
	}
	return app.exec();
}

// Opens the field condition dialog for every type and option and the initial condition dialog
// for every type in real windows, to look at under Xvfb, and shows one refused input of each.
// Each window is saved as <folder>/<n>_<name>.png once it has been shown.
//
// Usage: condition_dialogs_gallery <folder> [milliseconds per window, default 1500] [qm file]

#include <cstdlib>
#include <functional>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <QtVela_Directories.h>

#include "ConditionDialogSample.h"
#include "HyrConstants.h"
#include "HyrFieldConditionEditDialog.h"
#include "HyrInitialConditionEditDialog.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

/*! Saves the active window as <folder>/<n>_<name>.png after 'delay' ms, then runs 'then'
	(which closes it).
*/
void grabLater(const QString & folder, int & count, const std::string & name, int delay, const std::function<void(QWidget *)> & then) {
	const QString file = QString("%1/%2_%3.png").arg(folder).arg(count++, 2, 10, QChar('0')).arg(QString::fromStdString(name));
	QTimer::singleShot(delay, [file, then]() {
		QWidget * w = QApplication::activeModalWidget();
		if (w == nullptr)
			return;
		w->grab().save(file);
		then(w);
	});
}

void rejectWindow(QWidget * w) {
	if (QDialog * d = qobject_cast<QDialog *>(w))
		d->reject();
}

} // namespace


int main(int argc, char ** argv) {
	QTemporaryDir home(QDir::tempPath() + "/hygrion-condition-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	if (argc < 2)
		return 2;
	const QString folder = QString::fromLocal8Bit(argv[1]);
	const int interval = argc > 2 ? std::atoi(argv[2]) : 1500;
	QTranslator translator;
	if (argc > 3 && translator.load(QString::fromLocal8Bit(argv[3])))
		QApplication::installTranslator(&translator);
	QDir().mkpath(folder);

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrProjectHandler handler;
	handler.createProject();
	test::fillSampleProject(handler.project());

	int count = 0;
	HyrFieldConditionEditDialog fieldDialog(nullptr);
	for (const test::FieldCase & c : test::fieldCases()) {
		HYGRION::FieldCond fc = c.m_held;
		grabLater(folder, count, std::string("field_") + c.m_label, interval, rejectWindow);
		fieldDialog.edit(fc, -1);
	}
	// a new condition, walked through every type in one showing: the pages' defaults
	HYGRION::FieldCond fresh;
	fresh.m_name = "New field condition";
	std::function<void(int)> walk = [&](int type) {
		QTimer::singleShot(interval, [&, type]() {
			QComboBox * types = fieldDialog.findChild<QComboBox *>("comboBoxType");
			types->setCurrentIndex(type);
			QTimer::singleShot(interval / 2, [&, type]() {
				fieldDialog.grab().save(QString("%1/%2_field_new_type_%3.png").arg(folder).arg(count++, 2, 10, QChar('0')).arg(type));
				if (type + 1 < HYGRION::FieldCond::NUM_FC)
					walk(type + 1);
				else
					fieldDialog.reject();
			});
		});
	};
	walk(0);
	fieldDialog.edit(fresh, -1);
	// a refused number: the message over the dialog
	HYGRION::FieldCond rain;
	for (const test::FieldCase & c : test::fieldCases())
		if (std::string(c.m_label) == "rain")
			rain = c.m_held;
	QTimer::singleShot(interval, [&]() {
		fieldDialog.findChild<QLineEdit *>("lineEditRainSourceFraction")->setText("abc");
		grabLater(folder, count, "field_refused_message", interval, [](QWidget * box) {
			box->close();
			QTimer::singleShot(0, []() { rejectWindow(QApplication::activeModalWidget()); });
		});
		fieldDialog.accept();
	});
	fieldDialog.edit(rain, -1);

	HyrInitialConditionEditDialog initialDialog(nullptr);
	const char * units[] = { "C", "m3/m3", "kg/m3", "kg/kg", "%", "Pa", "mg/m3", "kg/m3", "m3/m3", "kg/m3" };
	const char * references[] = { "", "", "", "", "", "", "", "2.5", "0.5", "NaCl" };
	for (int t = 0; t < HYGRION::InitialCond::NUM_IC; ++t) {
		HYGRION::InitialCond ic;
		ic.m_name = "Start";
		ic.m_type = static_cast<HYGRION::InitialCond::condition_t>(t);
		ic.m_value = KOR::Parameter("Value", 20, units[t]);
		ic.m_reference = references[t];
		grabLater(folder, count, "initial_" + std::to_string(t), interval, rejectWindow);
		initialDialog.edit(ic, -1);
	}
	HYGRION::InitialCond salt;
	salt.m_name = "Salt";
	salt.m_type = HYGRION::InitialCond::IC_SALT_MASS;
	salt.m_value = KOR::Parameter("Value", 3, "kg/m3");
	QTimer::singleShot(interval, [&]() {
		grabLater(folder, count, "initial_refused_message", interval, [](QWidget * box) {
			box->close();
			QTimer::singleShot(0, []() { rejectWindow(QApplication::activeModalWidget()); });
		});
		initialDialog.accept();
	});
	initialDialog.edit(salt, -1);
	return 0;
}

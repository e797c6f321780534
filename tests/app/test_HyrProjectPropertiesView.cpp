#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBox>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Flag.h>
#include <KOR_IntPara.h>
#include <KOR_Parameter.h>
#include <KOR_Path.h>

#include <MTEOGUI_ClimateLocationWidget.h>
#include <MTEOGUI_ClimateTreeSelector.h>
#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_ReportPreview.h>
#include <QtVela_RichTextEditWidget.h>
#include <QtVela_SignalingTextEdit.h>
#include <QtVela_ValueInputComboBox.h>

#include "ProjectInfoFixture.h"
#include "TestMessageCapture.h"

#include "HyrProjectDescriptionEditWidget.h"

namespace {

class ProjectPropertiesTest : public test::ProjectInfoTest {
protected:
	MTEOGUI::ClimateLocationWidget * location() { return view()->climateLocationWidget(); }

	template <typename T>
	T * locationChild(const char * name) {
		T * c = location()->findChild<T *>(name);
		EXPECT_NE(c, nullptr) << name;
		return c;
	}
	bool climateShown() { return locationChild<QRadioButton>("radioButtonSelectClimate")->isChecked(); }
	int tab() { return locationChild<QTabWidget>("tabWidget")->currentIndex(); }
	QString shownFile() { return locationChild<QtVela::BrowseFilenameWidget>("lineEditClimateDataFilePath")->filename(); }
	QString selectedStation() { return locationChild<MTEOGUI::ClimateTreeSelector>("widgetTreeSelector")->selectedClimate().m_name; }
	QString description() { return view()->projectDescriptionWidget()->richTextEdit()->m_textEdit->toPlainText(); }
	double shownAlbedo() { return locationChild<QtVela::ValueInputComboBox>("comboBoxAlbedo")->value(); }

	/*! Gives the project location values that differ from the defaults. */
	void setCustomLocation() {
		HYGRION::Init & init = project().m_init;
		init.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION].setOrClear("UseCustomLocation", true);
		init.m_para[HYGRION::Init::SP_LATITUDE] = KOR::Parameter("Latitude", 51.05, "Deg");
		init.m_para[HYGRION::Init::SP_LONGITUDE] = KOR::Parameter("Longitude", 13.74, "Deg");
		init.m_intPara[HYGRION::Init::SIP_TIME_ZONE].set("TimeZone", 2);
		init.m_para[HYGRION::Init::SP_ALBEDO] = KOR::Parameter("Albedo", 0.25, "---");
	}
	/*! The location values as text: path | flag | latitude | longitude | time zone | albedo. */
	std::string locationText() {
		const HYGRION::Init & init = project().m_init;
		const KOR::Flag & f = init.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION];
		auto para = [](const KOR::Parameter & p) {
			return p.name + " " + std::to_string(p.value) + " " + p.IO_unit.name();
		};
		return init.m_climateDataFilePath.str() + " | " + f.m_name + " " + (f.isEnabled() ? "on" : "off") + " | "
			+ para(init.m_para[HYGRION::Init::SP_LATITUDE]) + " | " + para(init.m_para[HYGRION::Init::SP_LONGITUDE]) + " | "
			+ init.m_intPara[HYGRION::Init::SIP_TIME_ZONE].name + " "
			+ std::to_string(init.m_intPara[HYGRION::Init::SIP_TIME_ZONE].value) + " | "
			+ para(init.m_para[HYGRION::Init::SP_ALBEDO]);
	}

	/*! A station of the climate database as the location widget hands it on. */
	MTEOGUI::StationInformation station(const QString & path, const QString & fileName) {
		MTEOGUI::StationInformation s(fileName, fileName, MTEOGUI::CS_Database, "en");
		s.m_fileInfo = QFileInfo(path);
		return s;
	}
};

} // namespace


TEST_F(ProjectPropertiesTest, FormAsDesigned) {
	HyrProjectPropertiesView v(nullptr);
	EXPECT_EQ(v.windowTitle(), "Form");
	EXPECT_EQ(v.size(), QSize(1264, 618));
	EXPECT_EQ(v.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
	EXPECT_EQ(v.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
	EXPECT_EQ(v.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
	QSplitter * splitter = v.findChild<QSplitter *>("splitter");
	ASSERT_NE(splitter, nullptr);
	EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
	ASSERT_EQ(splitter->count(), 2);
	EXPECT_EQ(splitter->widget(0), v.climateLocationWidget());
	EXPECT_EQ(splitter->widget(1), v.projectDescriptionWidget());
	EXPECT_EQ(v.climateLocationWidget()->objectName(), "widgetClimateLocation");
	// the climate location is at least as wide as its contents (no fixed width that would let
	// the splitter cut them), the description at least 320 pixels; neither collapses
	EXPECT_EQ(v.climateLocationWidget()->minimumSize(), QSize(0, 600));
	EXPECT_EQ(v.projectDescriptionWidget()->objectName(), "widgetProjectDescription");
	EXPECT_EQ(v.projectDescriptionWidget()->minimumWidth(), 320);
	EXPECT_FALSE(splitter->childrenCollapsible());
	// extra width goes to the climate location
	v.resize(2000, 700);
	v.show();
	const QList<int> sizes = splitter->sizes();
	EXPECT_GT(sizes[0] - v.climateLocationWidget()->minimumSizeHint().width(), sizes[1] - 320);
	EXPECT_GE(sizes[0], v.climateLocationWidget()->minimumSizeHint().width());
	v.hide();
}


// The climate library gets the language and both climate databases of the main settings, keeps
// its own choice of file dialogs, and asks the station list of the test program's stand-in.
TEST_F(ProjectPropertiesTest, ClimateSettingsFromTheMainSettings) {
	HyrSettings & s = m_settings.m_settings;
	s.m_langId = "de";
	s.m_dontUseNativeDialogs = false;
	HyrProjectPropertiesView v(nullptr);
	const MTEOGUI::Settings & c = v.climateLocationWidget()->settings();
	const MTEOGUI::Settings defaults;
	EXPECT_EQ(c.m_langId, "de");
	EXPECT_EQ(c.m_climateDBDir, file("climate"));
	EXPECT_EQ(c.m_userClimateDBDir, file("userclimate"));
	EXPECT_TRUE(c.m_dontUseNativeDialogs);
	EXPECT_EQ(c.m_chartColors, defaults.m_chartColors);
	EXPECT_EQ(c.m_climateServerURL, HyrProjectPropertiesView::climateServerURL());
	EXPECT_TRUE(c.m_climateServerURL.startsWith("file:///")) << c.m_climateServerURL.toStdString();

	// without an address of its own the library keeps its default
	const QString url = HyrProjectPropertiesView::climateServerURL();
	HyrProjectPropertiesView::setClimateServerURL(QString());
	{
		// the request fails here: its error box is closed by the script
		test::ModalScript boxes;
		HyrProjectPropertiesView plain(nullptr);
		HyrProjectPropertiesView::setClimateServerURL(url);
		EXPECT_EQ(plain.climateLocationWidget()->settings().m_climateServerURL, MTEOGUI::DEFAULT_CLIMATE_SERVER_URL);
	}
}


// The view is built with the main window: the station list is asked for only when the user
// first opens the view. Offline, that shows no error box (the user did not ask for the server)
// but a line below the station tree, and a warning in the application log.
TEST_F(ProjectPropertiesTest, StationListIsRequestedWhenTheViewIsFirstShown) {
	const QString url = HyrProjectPropertiesView::climateServerURL();
	// nothing listens on port 1: a request fails at once
	HyrProjectPropertiesView::setClimateServerURL("http://127.0.0.1:1");
	test::MessageCapture messages;
	{
		test::ModalScript boxes;
		HyrProjectPropertiesView v(nullptr);
		QTest::qWait(300);
		EXPECT_EQ(messages.count(KOR::MSG_WARNING), 0u);
		// the database tree is the first page of the location widget's tabs
		QTabWidget * tabs = v.climateLocationWidget()->findChild<QTabWidget *>("tabWidget");
		ASSERT_NE(tabs, nullptr);
		tabs->setCurrentIndex(0);
		v.show();
		QLabel * status = v.findChild<QLabel *>("labelServerStatus");
		ASSERT_NE(status, nullptr);
		EXPECT_TRUE(QTest::qWaitFor([status]() { return status->isVisible(); }, 5000));
		EXPECT_TRUE(status->text().startsWith("The climate server cannot be reached")) << status->text().toStdString();
		QTest::qWait(300);
		EXPECT_EQ(boxes.count(), 0) << boxes.classes();
		EXPECT_EQ(messages.count(KOR::MSG_WARNING), 1u);
		v.hide();
	}
	HyrProjectPropertiesView::setClimateServerURL(url);
}


TEST_F(ProjectPropertiesTest, ClimateSources) {
	const struct {
		const char *			m_reference;
		MTEOGUI::ClimateSource	m_source;
	} cases[] = {
		{ "${Climate Database}/Europe/Berlin.c6b", MTEOGUI::CS_Database },
		{ "${User Climate Database}/Mine.c6b", MTEOGUI::CS_UserDatabase },
		{ "${Project Directory}/climate/f.c6b", MTEOGUI::CS_RelativePath },
		{ "${Project Directory}/../climate/f.c6b", MTEOGUI::CS_RelativePath },
		{ "/data/climate/f.c6b", MTEOGUI::CS_AbsolutePath },
		{ "climate/f.c6b", MTEOGUI::CS_AbsolutePath },
		{ "", MTEOGUI::CS_AbsolutePath },
		// the order of the tests decides for a text with two placeholders
		{ "${User Climate Database}/${Climate Database}", MTEOGUI::CS_Database },
		{ "${Project Directory}/${User Climate Database}", MTEOGUI::CS_UserDatabase },
	};
	for (const auto & c : cases)
		EXPECT_EQ(HyrProjectPropertiesView::climateSource(c.m_reference), c.m_source) << c.m_reference;
}


// What the location widget shows for each kind of stored reference: resolved with the
// project's placeholders and without relative parts.
TEST_F(ProjectPropertiesTest, StoredReferenceIsShown) {
	test::writeC6b(file("proj/climate/f.c6b"), test::constantYear());
	const struct {
		std::string	m_reference;
		int			m_tab;
		const char *	m_station;
		QString		m_file;
		const char *	m_checkedRadio;
	} cases[] = {
		{ "${Climate Database}/Europe/Berlin.c6b", 0, "Berlin", QString(), nullptr },
		{ "${User Climate Database}/Mine.c6b", 0, "Mine", QString(), nullptr },
		{ "${Project Directory}/../proj/climate/f.c6b", 1, nullptr, file("proj/climate/f.c6b"),
		  "radioButtonRelativeFilePathProjectDir" },
		{ file("proj/climate/f.c6b").toStdString(), 1, nullptr, file("proj/climate/f.c6b"), "radioButtonAbsoluteFilePath" },
		// a placeholder nobody knows is shown as it stands (and reported in the log)
		{ "${Nowhere}/f.c6b", 1, nullptr, "${Nowhere}/f.c6b", "radioButtonAbsoluteFilePath" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_reference);
		project().m_init.m_climateDataFilePath = KOR::Path(c.m_reference);
		handler().setModified(HYR_MODIFICATION_LOCATION, nullptr);
		EXPECT_TRUE(climateShown());
		EXPECT_EQ(tab(), c.m_tab);
		if (c.m_station != nullptr) {
			EXPECT_EQ(selectedStation(), c.m_station);
		}
		else {
			EXPECT_EQ(shownFile(), c.m_file);
		}
		if (c.m_checkedRadio != nullptr) {
			EXPECT_TRUE(locationChild<QRadioButton>(c.m_checkedRadio)->isChecked());
		}
	}
	EXPECT_EQ(stack().count(), 0);
	// no climate data
	project().m_init.m_climateDataFilePath.clear();
	handler().setModified(HYR_MODIFICATION_LOCATION, nullptr);
	EXPECT_FALSE(climateShown());
	EXPECT_EQ(stack().count(), 0);
}


// The description names city and country of an EPW file as its header gives them, the country
// (a code there) by its full name: the shipped De Bilt station and the example's own file.
TEST_F(ProjectPropertiesTest, DescriptionNamesCityAndCountryOfAnEpwFile) {
	const struct {
		const char *	m_source;
		const char *	m_expected;
	} cases[] = {
		{ HYGRION_RESOURCES_DIR "/DB_climate/Europe/Netherlands/NLD_De_Bilt_2000.epw", "City/Country: De Bilt/Netherlands, " },
		{ HYGRION_EXAMPLES_DIR "/climate/Location.epw", "City/Country: Synthetic/Germany, " },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_source);
		const QString copy = file("proj/climate/" + QFileInfo(c.m_source).fileName());
		QDir().mkpath(QFileInfo(copy).absolutePath());
		QFile::remove(copy);
		ASSERT_TRUE(QFile::copy(c.m_source, copy));
		project().m_init.m_climateDataFilePath = KOR::Path(copy.toStdString());
		handler().setModified(HYR_MODIFICATION_LOCATION, nullptr);
		ASSERT_EQ(tab(), 1);
		const QString text = locationChild<QTextBrowser>("textBrowserDescription")->toPlainText();
		EXPECT_TRUE(text.contains(c.m_expected)) << text.toStdString();
	}
}


// Which modification refreshes which half of the view.
TEST_F(ProjectPropertiesTest, ModificationCodes) {
	const struct {
		int		m_code;
		bool	m_location;
		bool	m_description;
	} cases[] = {
		{ 0, false, false }, { 1, false, false }, { 2, false, false }, { 3, false, false }, { 4, false, false },
		{ 5, false, false }, { 6, false, false }, { 7, false, false }, { 8, false, false }, { 9, false, false },
		{ 10, false, false }, { 11, false, false }, { 12, false, false }, { 14, false, false }, { 16, false, false },
		{ 17, false, false }, { 0xFF0000, false, false },
		{ 13, true, true }, { 15, true, false }, { 0xFF0001, true, true },
	};
	const KOR::Path berlin(file("climate/Europe/Berlin.c6b").toStdString());
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_code);
		project().m_init.m_climateDataFilePath.clear();
		project().m_comment.clear();
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		ASSERT_FALSE(climateShown());
		ASSERT_EQ(description(), "");

		project().m_init.m_climateDataFilePath = berlin;
		project().m_comment = "Changed";
		handler().setModified(c.m_code, nullptr);
		EXPECT_EQ(climateShown(), c.m_location);
		EXPECT_EQ(description(), c.m_description ? "Changed" : "");
	}
}


// A chosen climate file becomes one location command; the file the project has records nothing.
TEST_F(ProjectPropertiesTest, ChosenClimateFileIsRecorded) {
	setCustomLocation();
	project().m_init.m_climateDataFilePath = KOR::Path("${Climate Database}/Europe/Berlin.c6b");
	handler().setModified(HYR_MODIFICATION_LOCATION, nullptr);
	const std::string before = locationText();

	emit location()->climateDataPathChanged("${Climate Database}/Europe/Berlin.c6b");
	EXPECT_EQ(stack().count(), 0);

	emit location()->climateDataPathChanged("${User Climate Database}/Mine.c6b");
	EXPECT_EQ(commandTexts(), "Climate location changed");
	std::string expected = before;
	expected.replace(0, std::string("${Climate Database}/Europe/Berlin.c6b").size(), "${User Climate Database}/Mine.c6b");
	EXPECT_EQ(locationText(), expected);
	// the view shows the new station
	EXPECT_EQ(selectedStation(), "Mine");

	// no climate data is a change as well
	emit location()->climateDataPathChanged(QString());
	EXPECT_EQ(stack().count(), 2);
	EXPECT_FALSE(project().m_init.m_climateDataFilePath.isValid());
	EXPECT_FALSE(climateShown());

	stack().undo();
	stack().undo();
	EXPECT_EQ(locationText(), before);
	EXPECT_EQ(selectedStation(), "Berlin");
}


// Every albedo signal records a command with "Albedo" in "---", also for the project's value;
// the albedo field shows the project's value after every refresh.
TEST_F(ProjectPropertiesTest, EveryAlbedoSignalIsRecorded) {
	setCustomLocation();
	project().m_init.m_climateDataFilePath = KOR::Path("${Climate Database}/Europe/Berlin.c6b");
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	EXPECT_DOUBLE_EQ(shownAlbedo(), 0.25);
	const std::string before = locationText();
	const std::string head = before.substr(0, before.rfind(" | ") + 3);
	for (double albedo : { 0.3, 0.3, 0.25, 0.0, 0.82 }) {
		emit location()->albedoChanged(albedo);
		EXPECT_EQ(locationText(), head + "Albedo " + std::to_string(albedo) + " ---");
		EXPECT_DOUBLE_EQ(shownAlbedo(), albedo);
	}
	EXPECT_EQ(stack().count(), 5);
	EXPECT_EQ(stack().text(4), "Climate location changed");
	while (stack().canUndo())
		stack().undo();
	EXPECT_EQ(locationText(), before);
	EXPECT_DOUBLE_EQ(shownAlbedo(), 0.25);
	// showing the project's albedo records nothing
	EXPECT_EQ(stack().index(), 0);
	EXPECT_EQ(stack().count(), 5);
}


// A new project file name is the base of the references relative to the project from then on.
TEST_F(ProjectPropertiesTest, ProjectPathChangeReachesTheLocationWidget) {
	test::writeC6b(file("other/climate/f.c6b"), test::constantYear());
	emit handler().projectFileNameChanged(file("other/q.h6p"));
	locationChild<QTabWidget>("tabWidget")->setCurrentIndex(1);
	locationChild<QRadioButton>("radioButtonRelativeFilePathProjectDir")->setChecked(true);
	QtVela::BrowseFilenameWidget * chooser = locationChild<QtVela::BrowseFilenameWidget>("lineEditClimateDataFilePath");
	chooser->setFilename(file("other/climate/f.c6b"));
	emit chooser->editingFinished();
	EXPECT_EQ(project().m_init.m_climateDataFilePath.str(), "${Project Directory}/climate/f.c6b");
}


// The location climate report opens in its preview with the frame page, also for a climate
// file that cannot be read (its frames say so).
TEST_F(ProjectPropertiesTest, ClimateReportPreview) {
	const QString broken = file("proj/broken.c6b");
	QFile f(broken);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write("not a climate file");
	f.close();
	for (const QString & climate : { file("climate/Europe/Berlin.c6b"), broken, QString() }) {
		SCOPED_TRACE(climate.toStdString());
		project().m_init.m_climateDataFilePath = KOR::Path(climate.toStdString());
		QString title;
		QStringList pages;
		test::ModalScript dialogs({ [&](QWidget * d) {
			if (QtVela::ReportPreview * preview = qobject_cast<QtVela::ReportPreview *>(d)) {
				title = preview->windowTitle();
				QToolBox * box = preview->findChild<QToolBox *>("toolBox");
				for (int i = 0; box != nullptr && i < box->count(); ++i)
					pages << box->itemText(i) + " (" + box->widget(i)->metaObject()->className() + ")";
			}
			static_cast<QDialog *>(d)->reject();
		} });
		emit location()->showClimateReport();
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_className, "QtVela::ReportPreview");
		EXPECT_EQ(title, "Location climate report");
		EXPECT_EQ(pages, (QStringList{ "General Appearance (QWidget)", "Input data (HyrReportLocationInputWidget)" }));
		EXPECT_EQ(stack().count(), 0);
	}
}


// Copying a station's climate file beside the project: the folder "climate" is created, the
// chosen file receives the station's bytes, written all or nothing.
TEST_F(ProjectPropertiesTest, CopyClimateFile) {
	const QString berlin = file("climate/Europe/Berlin.c6b");
	const QByteArray bytes = test::fileBytes(berlin);
	ASSERT_GT(bytes.size(), 1000);
	ASSERT_TRUE(test::writeText(file("proj/blocker"), "a file, not a folder"));
	const QString folder = file("proj/climate");
	ASSERT_FALSE(QFileInfo::exists(folder));
	const struct {
		const char *	m_case;
		QString			m_target;		///< chosen in the dialog; empty: cancelled
		bool			m_existing;		///< the target holds a file of other bytes before
		bool			m_copied;
		const char *	m_dialogs;		///< the dialogs that open, in order
		const char *	m_box;			///< text of the box after the dialog
	} cases[] = {
		// the folder is created before the dialog opens
		{ "cancelled", QString(), false, false, "QFileDialog", nullptr },
		{ "copy under the proposed name", folder + "/Berlin.c6b", false, true, "QFileDialog", nullptr },
		{ "copy under another name", folder + "/Dresden 2010.c6b", false, true, "QFileDialog", nullptr },
		{ "copy over an existing file", folder + "/Berlin.c6b", true, true, "QFileDialog, QMessageBox", nullptr },
		{ "a target below a file", file("proj/blocker/Berlin.c6b"), false, false, "QFileDialog, QMessageBox",
		  "The climate file could not be copied to '%1'." },
		{ "a read-only file system", "/proc/Berlin.c6b", false, false, "QFileDialog, QMessageBox",
		  "The climate file could not be copied to '%1'." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_case);
		QFile::remove(folder + "/Berlin.c6b");
		if (c.m_existing) {
			ASSERT_TRUE(test::writeText(c.m_target, "older bytes"));
		}
		QFileDialog * shown = nullptr;
		QString proposed;
		QString title;
		std::vector<test::ModalScript::Step> steps;
		steps.push_back([&](QWidget * w) {
			shown = qobject_cast<QFileDialog *>(w);
			if (shown != nullptr) {
				proposed = shown->selectedFiles().value(0);
				title = shown->windowTitle();
				EXPECT_EQ(shown->nameFilters(), (QStringList{ "Climate data files (*.ccd *.tsv *.csv)", "All files (*.*)" }));
				EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptSave);
			}
			if (c.m_target.isEmpty())
				test::cancel()(w);
			else
				test::chooseFile(c.m_target)(w);
		});
		if (c.m_existing)
			steps.push_back(test::click(QMessageBox::Yes));
		if (c.m_box != nullptr)
			steps.push_back(test::click(QMessageBox::Ok));
		test::ModalScript script(steps);
		// the station's file name without its folder in the database
		MTEOGUI::StationInformation s = station(berlin, "Europe/Berlin.c6b");
		view()->onCopyClimateToLocation(s);

		ASSERT_NE(shown, nullptr);
		EXPECT_EQ(title, "Copy climate file to");
		EXPECT_EQ(proposed, folder + "/Berlin.c6b");
		EXPECT_TRUE(QFileInfo(folder).isDir());
		if (c.m_copied) {
			EXPECT_EQ(test::fileBytes(c.m_target), bytes);
		}
		else if (!c.m_target.isEmpty()) {
			EXPECT_FALSE(QFileInfo::exists(c.m_target));
		}
		EXPECT_EQ(script.classes(), c.m_dialogs);
		if (c.m_box != nullptr) {
			EXPECT_EQ(script.m_seen.back().m_title, "Copy climate file");
			EXPECT_EQ(script.m_seen.back().m_text, QString(c.m_box).arg(c.m_target));
		}
		// nothing else lies in the folder: no temporary file of a copy
		QStringList expectedFiles;
		for (const QString & name : { QString("Berlin.c6b"), QString("Dresden 2010.c6b") })
			if (QFile::exists(folder + "/" + name))
				expectedFiles << name;
		EXPECT_EQ(test::filesBelow(folder), expectedFiles);
	}
	// the project keeps its climate reference
	EXPECT_FALSE(project().m_init.m_climateDataFilePath.isValid());
	EXPECT_EQ(stack().count(), 0);
}


// Nothing to copy, or nowhere to copy to: no dialog, no folder.
TEST_F(ProjectPropertiesTest, CopyClimateFileWithoutSourceOrProjectFile) {
	const QString folder = file("proj/climate");
	{
		test::ModalScript script;
		view()->onCopyClimateToLocation(station(file("climate/Europe/Missing.c6b"), "Missing.c6b"));
		view()->onCopyClimateToLocation(station(file("climate/Europe"), "Europe"));
		view()->onCopyClimateToLocation(station(QString(), QString()));
		EXPECT_EQ(script.count(), 0);
		EXPECT_FALSE(QFileInfo::exists(folder));
	}
	// a new project without file: the user is told to save it first
	handler().destroyProject();
	handler().createProject();
	ASSERT_TRUE(handler().projectFile().isEmpty());
	test::ModalScript script({ test::click(QMessageBox::Ok) });
	view()->onCopyClimateToLocation(station(file("climate/Europe/Berlin.c6b"), "Berlin.c6b"));
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_className, "QMessageBox");
	EXPECT_EQ(script.m_seen[0].m_title, "Copy climate file");
	EXPECT_EQ(script.m_seen[0].m_text, "Save the project first: climate files are copied into the folder 'climate' "
									   "beside the project file.");
	EXPECT_FALSE(QFileInfo::exists(folder));
}


// A weather file of the project with 8-bit text: the view, and the project check run at each
// load and edit, read it again and again; the log names it once per load of the project, and
// again at the next load.
TEST_F(ProjectPropertiesTest, EightBitWeatherFileNamedOncePerLoad) {
	MTEO::ClimateDataLoader year = test::constantYear();
	year.m_city = "Z\xC3\xBCrich";
	const QString path = file("proj/climate/Zuerich.epw");
	ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
	test::writeEpw(path, year);
	QFile epw(path);
	ASSERT_TRUE(epw.open(QIODevice::ReadOnly));
	QByteArray bytes = epw.readAll();
	epw.close();
	ASSERT_EQ(bytes.count("Z\xC3\xBCrich"), 1);
	bytes.replace("Z\xC3\xBCrich", "Z\xFCrich");
	ASSERT_TRUE(epw.open(QIODevice::WriteOnly | QIODevice::Truncate));
	epw.write(bytes);
	epw.close();
	// the example wall with this weather file beside it
	QString text = QString::fromStdString(test::readFile(HYGRION_EXAMPLES_DIR "/InteriorInsulation_DeBilt/masonry_interior_insulation.h6p"));
	ASSERT_EQ(text.count("${Project Directory}/climate/NLD_De_Bilt_2000.epw"), 1);
	text.replace("${Project Directory}/climate/NLD_De_Bilt_2000.epw", "${Project Directory}/climate/Zuerich.epw");
	QFile::remove(m_projectFile);
	test::writeFile(m_projectFile.toStdString(), text.toStdString());
	const std::string warning = "Climate data file '" + path.toStdString() + "', line 1 is not UTF-8 text: such lines "
								"are read as Windows-1252.";

	test::MessageCapture messages;
	const auto said = [&messages, &warning]() {
		std::size_t n = 0;
		for (const test::MessageCapture::Entry & e : messages.m_entries)
			n += e.type == KOR::MSG_WARNING && e.text == warning ? 1 : 0;
		messages.m_entries.clear();
		return n;
	};
	for (int load = 1; load <= 2; ++load) {
		SCOPED_TRACE(load);
		// as File > Open does
		handler().destroyProject();
		handler().loadProject(m_window.get(), m_projectFile);
		ASSERT_TRUE(handler().isValid());
		ASSERT_EQ(handler().project().m_init.m_climateDataFilePath.str(), "${Project Directory}/climate/Zuerich.epw");
		EXPECT_EQ(shownFile(), path);
		EXPECT_EQ(said(), 1u);
		// edits that show the location again and run the project check
		handler().setModified(HYR_MODIFICATION_LOCATION, nullptr);
		handler().setModified(HYR_MODIFICATION_PROJECT_SETTINGS, nullptr);
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		EXPECT_EQ(said(), 0u);
	}
}

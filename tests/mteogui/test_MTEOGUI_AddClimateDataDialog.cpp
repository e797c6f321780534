/*
 * Drives the climate data dialog through its own widgets and checks the message boxes, the emitted
 * stations and the files on disk. The fixture prepares a temporary user database, a local HTTP
 * server and the settings, and then builds the dialog from them. Most download tests go through
 * download(), which counts the boxes seen by the shared watcher to know when a reply has been
 * dealt with. The last test drops that watcher and opens the dialog through the tree selector, so
 * that the modal run and the refresh of the tree are covered as well.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <QtVela_BrowseFilenameWidget.h>

#include "MTEOGUI_AddClimateDataDialog.h"
#include "MTEOGUI_AddClimateFileWidget.h"
#include "MTEOGUI_ClimateTreeModelDatabase.h"
#include "MTEOGUI_ClimateTreeModelRemote.h"
#include "MTEOGUI_ClimateTreeSelector.h"
#include "QtVelaTestSupport.h"
#include "TestHelpers.h"
#include "TestHttpServer.h"

#include "MteoguiTestUtils.h"

namespace {

// Upper limit for qWaitFor() in milliseconds. The wait ends as soon as its condition holds, so the
// full minute is spent only when a test fails.
const int WAIT_MS = 60000;

// The file name is relative to /climate/ on the server. The fixed numbers come back in the label
// checks: 9.456 is shown as "9.46 C" and 604 as "604.00 L".
QJsonObject stationObject(const QString & name, const QString & province, const QString & city, const QString & filename) {
	QJsonObject o;
	o["name"] = name;
	o["country"] = "DEU";
	o["province"] = province;
	o["city"] = city;
	o["filename"] = filename;
	o["average_temperature"] = 9.456;
	o["annual_precipitation"] = 604;
	o["contains_temperature"] = true;
	return o;
}

// Binary mode keeps the bytes free of newline translation, which the comparisons with served data
// need. A file that cannot be opened gives an empty array.
QByteArray readBytes(const std::string & file) {
	std::ifstream in(file, std::ios_base::binary);
	return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

/*! Every file below the directory, relative paths, sorted. */
QStringList allFiles(const std::string & dir) {
	QStringList list;
	for (const auto & e : std::filesystem::recursive_directory_iterator(dir))
		if (e.is_regular_file())
			list << QString::fromStdString(std::filesystem::relative(e.path(), dir).generic_string());
	// Directory iteration has no defined order, so two listings can be compared only after
	// sorting.
	list.sort();
	return list;
}

/*! A dialog on a user database in a temporary folder, with a station list whose climate files
	a server on 127.0.0.1 offers:
	Potsdam_TRY	Brandenburg, Potsdam	/climate/Europe/Potsdam TRY.c6b
	Berlin		no province, Berlin		/climate/Berlin.c6b
	Broken		Brandenburg, Cottbus	/climate/Broken.c6b (no climate file)
	Missing		Brandenburg, Cottbus	not offered (404)
	Evil, a/b	city "../../x", name "a/b"
	Dots		filename "../secret.c6b"
*/
class AddClimateDataDialogTest : public ::testing::Test {
protected:
	void SetUp() override {
		std::filesystem::create_directories(m_tmp.file("userDB"));
		// The file stays in the temporary folder, next to userDB: its bytes are the server's valid
		// climate data, and LocalFile imports the file itself.
		m_climate = readBytes(test::writeClimateFile(m_tmp.file("source.c6b"), test::potsdamRecord()));
		ASSERT_TRUE(m_server.isListening());
		// Registered percent-encoded, as the path appears in the request log, while the station
		// list below holds the plain blank.
		m_server.setBody("/climate/Europe/Potsdam%20TRY.c6b", m_climate);
		m_server.setBody("/climate/Berlin.c6b", m_climate);
		m_server.setBody("/climate/Broken.c6b", "no climate data");
		m_settings.m_userClimateDBDir = test::qs(m_tmp.file("userDB"));
		m_settings.m_climateServerURL = m_server.url("");
		m_settings.m_dontUseNativeDialogs = true;
		const QJsonArray list{
			stationObject("Potsdam_TRY", "BB", "Potsdam", "Europe/Potsdam TRY.c6b"),
			stationObject("Berlin", "", "Berlin", "Berlin.c6b"),
			stationObject("Broken", "BB", "Cottbus", "Broken.c6b"),
			stationObject("Missing", "BB", "Cottbus", "Missing.c6b"),
			stationObject("Evil", "BB", "../../x", "Berlin.c6b"),
			stationObject("a/b", "BB", "Potsdam", "Berlin.c6b"),
			stationObject("Dots", "BB", "Potsdam", "../secret.c6b"),
		};
		m_dialog.reset(new MTEOGUI::AddClimateDataDialog(m_settings, nullptr));
		m_dialog->setJsonConfig(QString::fromUtf8(QJsonDocument(list).toJson()), nullptr);
	}

	// A missing widget is reported by name before the caller uses the null pointer. ASSERT_NE is
	// not possible here because it needs a function returning void.
	template <class T> T * child(const char * name) const {
		T * w = m_dialog->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QTreeView * tree() const { return child<QTreeView>("treeViewRemote"); }
	QPushButton * addButton() const { return child<QPushButton>("pushButtonAdd"); }
	/*! The remote item (column 0) of the station of that name. */
	QModelIndex stationIndex(const QString & name, const QModelIndex & parent = QModelIndex()) const {
		// Depth-first search: each row is tested first, then its children. Rows without a station
		// give null and are only descended into. The first match wins, and an invalid index means
		// that the name is not in the tree.
		auto * model = static_cast<MTEOGUI::ClimateTreeModelRemote *>(tree()->model());
		for (int r = 0; r < model->rowCount(parent); ++r) {
			const QModelIndex i = model->index(r, 0, parent);
			const MTEOGUI::StationInformation * s = model->stationFromIndex(i);
			if (s != nullptr && s->m_name == name)
				return i;
			const QModelIndex found = stationIndex(name, i);
			if (found.isValid())
				return found;
		}
		return QModelIndex();
	}
	// Replaces the former selection with the whole row, so no earlier station stays selected.
	void select(const QModelIndex & index) {
		tree()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	}
	/*! Selects the station on the remote tab and presses the add button; waits for 'boxes' boxes. */
	void download(const QString & name, int boxes = 1) {
		child<QTabWidget>("tabWidget")->setCurrentIndex(0);
		const QModelIndex index = stationIndex(name);
		ASSERT_TRUE(index.isValid()) << name.toStdString();
		select(index);
		// Taken before the click because a refusal may show its box before click() returns. With
		// two boxes seen so far, the wait ends at the third. A failed assertion leaves only this
		// helper, not the calling test.
		const int before = m_boxes->count();
		addButton()->click();
		ASSERT_TRUE(QTest::qWaitFor([&]() { return m_boxes->count() >= before + boxes; }, WAIT_MS)) << name.toStdString();
	}

	// Members are destroyed in reverse order: the dialog goes first, while watcher, settings and
	// server still exist, and the temporary folder goes last.
	test::TempDir			m_tmp{"add_climate_data"};
	test::TestHttpServer	m_server;
	MTEOGUI::Settings		m_settings;
	QByteArray				m_climate;
	std::unique_ptr<test::ModalBoxWatcher>	m_boxes{new test::ModalBoxWatcher};
	std::unique_ptr<MTEOGUI::AddClimateDataDialog>	m_dialog;
};

} // namespace


TEST_F(AddClimateDataDialogTest, InitialStateAndSelection) {
	EXPECT_EQ(child<QTabWidget>("tabWidget")->currentWidget()->objectName(), "tabFile");
	// The dialog is not shown in this test, so isVisible() would be false in any case; isHidden()
	// reports the group box's own state.
	EXPECT_TRUE(child<QGroupBox>("groupBoxData")->isHidden());
	EXPECT_FALSE(addButton()->isEnabled());

	child<QTabWidget>("tabWidget")->setCurrentIndex(0);
	EXPECT_FALSE(child<QGroupBox>("groupBoxData")->isHidden());
	EXPECT_FALSE(addButton()->isEnabled());

	QSignalSpy selected(m_dialog.get(), &MTEOGUI::AddClimateDataDialog::stationSelected);
	select(stationIndex("Potsdam_TRY"));
	ASSERT_EQ(selected.size(), 1);
	EXPECT_NE(selected[0][0].value<const MTEOGUI::StationInformation *>(), nullptr);
	EXPECT_EQ(child<QLabel>("labelMeanTemperature")->text(), "9.46 C");
	EXPECT_EQ(child<QLabel>("labelRainSum")->text(), "604.00 L");
	EXPECT_EQ(child<QLineEdit>("lineEditSelectedFile")->text(), "Potsdam_TRY");
	EXPECT_TRUE(addButton()->isEnabled());

	// a folder: nothing selected
	select(tree()->model()->index(0, 0));
	// Selecting a folder also emits the signal, this time with a null pointer, so receivers must
	// be ready for null.
	ASSERT_EQ(selected.size(), 2);
	EXPECT_EQ(selected[1][0].value<const MTEOGUI::StationInformation *>(), nullptr);
	EXPECT_EQ(child<QLineEdit>("lineEditSelectedFile")->text(), "None");
	EXPECT_EQ(child<QLabel>("labelMeanTemperature")->text(), "");
	EXPECT_EQ(child<QLabel>("labelRainSum")->text(), "");
	EXPECT_FALSE(addButton()->isEnabled());
	EXPECT_EQ(m_boxes->count(), 0);
}


TEST_F(AddClimateDataDialogTest, DownloadFiledUnderStation) {
	std::vector<MTEOGUI::StationInformation> added;
	QObject::connect(m_dialog.get(), &MTEOGUI::AddClimateDataDialog::addStation,
					 [&added](MTEOGUI::StationInformation s) { added.push_back(s); });
	download("Potsdam_TRY");
	EXPECT_EQ(m_server.m_log.last(), "GET /climate/Europe/Potsdam%20TRY.c6b");
	EXPECT_EQ(m_boxes->m_title, "Climate data import");
	EXPECT_EQ(m_boxes->m_text, "Climate added to user database.");
	// The target is built from the station's data, not from the server's path: DEU and BB become
	// Europe/Germany/Brandenburg, the city follows, and the file takes the station name
	// "Potsdam_TRY" instead of "Potsdam TRY".
	const std::string potsdam = m_tmp.file("userDB/Europe/Germany/Brandenburg/Potsdam/Potsdam_TRY.c6b");
	ASSERT_TRUE(std::filesystem::exists(potsdam));
	ASSERT_EQ(added.size(), 1u);
	// A copy, because later downloads append to the vector and may move its elements.
	const MTEOGUI::StationInformation station = added[0];
	EXPECT_EQ(station.m_categories, (QStringList{"Europe", "Germany", "Brandenburg", "Potsdam"}));
	EXPECT_EQ(station.m_climateSource, MTEOGUI::CS_UserDatabase);
	EXPECT_TRUE(station.hasData());
	EXPECT_TRUE(addButton()->isEnabled());

	// without province one level higher
	download("Berlin");
	EXPECT_TRUE(std::filesystem::exists(m_tmp.file("userDB/Europe/Germany/Berlin/Berlin.c6b")));
	ASSERT_EQ(added.size(), 2u);
	// The missing province gets no folder on disk but keeps its place as an empty category, so the
	// city is still the fourth entry.
	EXPECT_EQ(added[1].m_categories,
			  (QStringList{"Europe", "Germany", "", "Berlin"}));

	// the same station again: the file stays, the station is still announced
	const QByteArray mine = readBytes(test::writeClimateFile(potsdam, test::potsdamRecord(8)));
	// The existing file was rewritten with a different record. Only if it differs from the served
	// bytes can the comparison below reveal an overwrite.
	ASSERT_NE(mine, m_climate);
	download("Potsdam_TRY");
	EXPECT_EQ(m_boxes->m_text, "Climate file already exist. Climate not added.");
	EXPECT_EQ(readBytes(potsdam), mine);
	EXPECT_EQ(added.size(), 3u);
}


TEST_F(AddClimateDataDialogTest, DownloadErrorsAndRefusals) {
	std::vector<MTEOGUI::StationInformation> added;
	QObject::connect(m_dialog.get(), &MTEOGUI::AddClimateDataDialog::addStation,
					 [&added](MTEOGUI::StationInformation s) { added.push_back(s); });
	// Lists the whole temporary folder, not just userDB, so that a file written through "../../x"
	// to a place outside the database would show up too.
	const QStringList before = allFiles(m_tmp.path());

	// The transfer itself succeeds here and the content is rejected, hence the import title. The
	// 404 of the next station is reported as a remote access error instead.
	download("Broken");
	EXPECT_EQ(m_boxes->m_title, "Climate data import");
	EXPECT_EQ(m_boxes->m_text, "Cannot read climate data.");
	EXPECT_TRUE(addButton()->isEnabled());

	download("Missing");
	EXPECT_EQ(m_boxes->m_title, "Remote access error");
	EXPECT_EQ(m_boxes->m_icon, QMessageBox::Critical);
	EXPECT_TRUE(addButton()->isEnabled());

	// An unchanged count after the loop proves that the three stations are refused before a
	// request is sent. "Evil" and "a/b" name a file the server does offer, so a request for them
	// would have succeeded.
	const int requests = static_cast<int>(m_server.m_log.size());
	for (const QString name : {"Evil", "a/b", "Dots"}) {
		download(name);
		EXPECT_EQ(m_boxes->m_title, "Climate data import") << name.toStdString();
		EXPECT_EQ(m_boxes->m_text, "Invalid station data from remote server.") << name.toStdString();
	}
	EXPECT_EQ(m_server.m_log.size(), requests);
	EXPECT_EQ(added.size(), 0u);
	EXPECT_EQ(allFiles(m_tmp.path()), before);
}


TEST_F(AddClimateDataDialogTest, RepliesFiledUnderTheirOwnStation) {
	test::HttpResponse held;
	held.m_body = m_climate;
	// Keeps the reply back until release() is called, which leaves the first download open while
	// others run.
	held.m_holdAfter = 0;
	m_server.setResponse("/climate/Europe/Potsdam%20TRY.c6b", held);
	std::vector<MTEOGUI::StationInformation> added;
	QObject::connect(m_dialog.get(), &MTEOGUI::AddClimateDataDialog::addStation,
					 [&added](MTEOGUI::StationInformation s) { added.push_back(s); });

	// The steps of download() are written out here because that helper would wait for a box, and
	// none can come while the reply is held.
	child<QTabWidget>("tabWidget")->setCurrentIndex(0);
	select(stationIndex("Potsdam_TRY"));
	addButton()->click();
	// Makes sure that the first request has reached the server before the second download starts;
	// without this wait the order of the two would be open.
	ASSERT_TRUE(QTest::qWaitFor([this]() { return m_server.heldCount() == 1; }, WAIT_MS));
	// B is selected and downloaded while A still waits
	download("Berlin");
	ASSERT_EQ(added.size(), 1u);
	EXPECT_EQ(added[0].m_name, "Berlin");
	// A third station is selected when the held reply arrives. Were the target taken from the
	// current selection, Potsdam's data would end up under Cottbus.
	select(stationIndex("Broken"));
	m_server.release();
	ASSERT_TRUE(QTest::qWaitFor([&]() { return added.size() == 2u; }, WAIT_MS));
	EXPECT_EQ(added[1].m_name, "Potsdam_TRY");
	EXPECT_EQ(allFiles(m_tmp.file("userDB")),
			  (QStringList{"Europe/Germany/Berlin/Berlin.c6b", "Europe/Germany/Brandenburg/Potsdam/Potsdam_TRY.c6b"}));
}


TEST_F(AddClimateDataDialogTest, LocalFile) {
	std::vector<MTEOGUI::StationInformation> added;
	QObject::connect(m_dialog.get(), &MTEOGUI::AddClimateDataDialog::addStation,
					 [&added](MTEOGUI::StationInformation s) { added.push_back(s); });
	const std::string source = m_tmp.file("source.c6b");
	auto * path = child<QtVela::BrowseFilenameWidget>("editClimatePath");
	auto * widget = child<MTEOGUI::AddClimateFileWidget>("widgetAddFromFile");
	path->setFilename(test::qs(source));
	// Called directly to run the reaction to a finished path entry; it fills in the file name and
	// makes the add button available.
	widget->climateFileChanged();
	EXPECT_EQ(child<QLineEdit>("lineEditSelectedFile")->text(), "source.c6b");
	ASSERT_TRUE(addButton()->isEnabled());
	child<QComboBox>("comboBoxCategory1")->setEditText("Mine");

	// No waiting is needed: a local import is finished, including its box, when click() returns.
	addButton()->click();
	EXPECT_EQ(m_boxes->m_title, "Write success");
	EXPECT_EQ(m_boxes->m_text, "Climate data written to user database");
	EXPECT_TRUE(std::filesystem::exists(m_tmp.file("userDB/Mine/source.c6b")));
	ASSERT_EQ(added.size(), 1u);
	EXPECT_EQ(added[0].m_categories, QStringList{"Mine"});

	// the same name again is refused
	addButton()->click();
	EXPECT_EQ(m_boxes->m_title, "Write error");
	EXPECT_EQ(m_boxes->m_text, "A climate file with this name already exists in the user database.");
	EXPECT_EQ(added.size(), 1u);

	// a station without data (the file was replaced after it was read)
	child<QLineEdit>("lineEditFileName")->setText("other");
	// The name was changed to "other" first; otherwise the check for an existing file would answer
	// before the replaced content matters.
	test::writeFile(source, "no longer climate data");
	addButton()->click();
	EXPECT_EQ(m_boxes->m_title, "Write error");
	EXPECT_EQ(m_boxes->m_text, "Cannot write climate data to user database");
	EXPECT_EQ(added.size(), 1u);
	EXPECT_FALSE(std::filesystem::exists(m_tmp.file("userDB/Mine/other.c6b")));

	// the tab rule with the unreadable file disables the button instead of failing
	child<QTabWidget>("tabWidget")->setCurrentIndex(0);
	child<QTabWidget>("tabWidget")->setCurrentIndex(1);
	EXPECT_FALSE(addButton()->isEnabled());
}


TEST_F(AddClimateDataDialogTest, OversizedReplyAborted) {
	test::HttpResponse huge;
	// One byte above the limit, the smallest body that has to be refused.
	huge.m_body = QByteArray(static_cast<int>(MTEOGUI::AddClimateDataDialog::MAX_DOWNLOAD_SIZE) + 1, 'x');
	// The rest of the body is held back and release() is not called in this test, so the box has
	// to appear before the reply is complete.
	huge.m_holdAfter = 1024;
	m_server.setResponse("/climate/Berlin.c6b", huge);
	std::vector<MTEOGUI::StationInformation> added;
	QObject::connect(m_dialog.get(), &MTEOGUI::AddClimateDataDialog::addStation,
					 [&added](MTEOGUI::StationInformation s) { added.push_back(s); });
	download("Berlin");
	EXPECT_EQ(m_boxes->m_title, "Remote access error");
	EXPECT_EQ(m_boxes->m_text, "The climate data from the remote server are larger than 64 MiB.");
	EXPECT_TRUE(added.empty());
	EXPECT_TRUE(allFiles(m_tmp.file("userDB")).isEmpty());
	EXPECT_TRUE(addButton()->isEnabled());
}


TEST_F(AddClimateDataDialogTest, TreeSelectorShowsAddedStation) {
	// this test answers the dialog's boxes itself
	m_boxes.reset();
	// a user database with one folder the user has expanded
	std::filesystem::create_directories(m_tmp.file("userDB/Old"));
	test::writeClimateFile(m_tmp.file("userDB/Old/Mine.c6b"), test::potsdamRecord());
	// Registered before setupUI(), so that a list request sent from there finds its answer. A
	// single station makes the path through the remote tree unambiguous.
	m_server.setBody("/complete_climate.json",
					 QJsonDocument(QJsonArray{stationObject("Berlin", "", "Berlin", "Berlin.c6b")}).toJson());
	MTEOGUI::ClimateTreeSelector selector(nullptr);
	selector.setupUI(m_settings);
	auto * addFile = selector.findChild<QToolButton *>("toolButtonAddClimateFile");
	ASSERT_TRUE(QTest::qWaitFor([addFile]() { return addFile->isEnabled(); }, WAIT_MS));
	auto * selectorTree = selector.findChild<QTreeView *>("treeView");
	auto * model = static_cast<MTEOGUI::ClimateTreeModelDatabase *>(selectorTree->model());
	selectorTree->expand(model->itemByName("Old"));

	// the dialog is answered from inside its own modal run
	QString boxText;
	bool dialogSeen = false;
	// Queued before addFile->click(), which blocks in the dialog's modal loop; that loop then runs
	// this function. The captured locals stay valid because click() returns only after the dialog
	// is closed.
	QTimer::singleShot(0, [&]() {
		auto * dialog = qobject_cast<MTEOGUI::AddClimateDataDialog *>(QApplication::activeModalWidget());
		if (dialog == nullptr)
			return;
		dialogSeen = true;
		auto * tabs = dialog->findChild<QTabWidget *>("tabWidget");
		tabs->setCurrentIndex(0);
		auto * remote = dialog->findChild<QTreeView *>("treeViewRemote");
		QModelIndex index;
		// Follows the first child on each level and keeps the last valid index, which is the leaf:
		// the Berlin station below its folders.
		for (QModelIndex i = remote->model()->index(0, 0); i.isValid(); i = remote->model()->index(0, 0, i))
			index = i;
		remote->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
		QTimer poll;
		QObject::connect(&poll, &QTimer::timeout, [&]() {
			// While the dialog itself is the active modal widget the cast gives null and the tick
			// does nothing. Once a message box is on top, its text is saved and the box closed.
			if (auto * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
				boxText = box->text();
				box->accept();
			}
		});
		// Must run before the click, since the message box blocks in its own event loop and only a
		// timer firing there can close it.
		poll.start(20);
		dialog->findChild<QPushButton *>("pushButtonAdd")->click();
		EXPECT_TRUE(QTest::qWaitFor([&]() { return !boxText.isEmpty(); }, WAIT_MS));
		// Ends the modal run; without it addFile->click() would not return.
		dialog->reject();
	});
	addFile->click();
	EXPECT_TRUE(dialogSeen);
	EXPECT_EQ(boxText, "Climate added to user database.");
	// The new file must be in the tree at once, below its city folder, and "Old" must still be
	// expanded: the update may not collapse what the user has opened.
	const QModelIndex added = model->itemByFilename(KOR::Path(m_tmp.file("userDB/Europe/Germany/Berlin/Berlin.c6b")));
	ASSERT_TRUE(added.isValid());
	EXPECT_EQ(model->data(added.parent(), Qt::DisplayRole).toString(), "Berlin");
	EXPECT_TRUE(selectorTree->isExpanded(model->itemByName("Old")));
}

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <QtVela_BrowseFilenameWidget.h>

#include "ClimateDatabaseFixture.h"
#include "HyrClimateTreeSelector.h"
#include "HyrInterfaceItemDelegate.h"
#include "TestMessageCapture.h"

namespace {

using MTEO::ClimateDataLoader;

/*! The tree as text: one line per item, two blanks per level, a data set as "[name]". */
std::vector<std::string> treeLines(const QTreeWidget * tree) {
	std::vector<std::string> lines;
	std::function<void(const QTreeWidgetItem *, int)> add = [&](const QTreeWidgetItem * item, int depth) {
		const bool dataSet = item->data(0, Qt::UserRole + 2).toBool();
		lines.push_back(std::string(2 * depth, ' ') + (dataSet ? "[" + item->text(1).toStdString() + "]"
																: item->text(0).toStdString()));
		for (int i = 0; i < item->childCount(); ++i)
			add(item->child(i), depth + 1);
	};
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		add(tree->topLevelItem(i), 0);
	return lines;
}

/*! The constant year without the values of one component (all zero: no usable data). */
ClimateDataLoader without(ClimateDataLoader::ClimateQuantity component) {
	ClimateDataLoader data = test::constantYear();
	data.m_data[component].assign(8760, 0);
	return data;
}

class ClimateTreeSelector : public test::ClimateDatabaseFixture {
protected:
	QTreeWidget * tree(HyrClimateTreeSelector & s) const { return s.findChild<QTreeWidget *>("treeWidget"); }
	QSpinBox * spinBox(HyrClimateTreeSelector & s) const { return s.findChild<QSpinBox *>("spinBox"); }

	/*! The first data-set item named 'name'; null when there is none. */
	QTreeWidgetItem * dataSetItem(HyrClimateTreeSelector & s, const QString & name) const {
		const QList<QTreeWidgetItem *> items = tree(s)->findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive
																  | Qt::MatchRecursive, 1);
		return items.isEmpty() ? nullptr : items.front();
	}

	/*! Records the descriptions the selector announces. */
	struct Announcements {
		explicit Announcements(HyrClimateTreeSelector & s) {
			QObject::connect(&s, &HyrClimateTreeSelector::climateSelected, &m_context,
							 [this](const HyrClimateFileInfo & info) { m_infos << info; });
		}
		QList<HyrClimateFileInfo>	m_infos;
		QObject						m_context;
	};
};

} // namespace


TEST_F(ClimateTreeSelector, ListsLowerCaseC6bAndEpwFilesUnderTheirBaseNames) {
	test::writeC6b(databaseFile("Berlin.c6b"), test::constantYear());
	test::writeC6b(databaseFile("Berlin.C6B"), test::constantYear());
	test::writeEpw(databaseFile("Berlin.epw"), test::constantYear());
	test::writeEpw(databaseFile("Berlin.EPW"), test::constantYear());
	test::writeC6b(databaseFile("a.b.c6b"), test::constantYear());

	HyrClimateTreeSelector selector;
	// name order of the walk: "Berlin.C6B" < "Berlin.EPW" < "Berlin.c6b" < "Berlin.epw" < "a.b.c6b"
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{ "[Berlin]", "[Berlin]", "[a]" }));
	const QTreeWidgetItem * berlin = dataSetItem(selector, "Berlin");
	ASSERT_NE(berlin, nullptr);
	EXPECT_EQ(berlin->data(0, Qt::UserRole).toString(), databaseFile("Berlin.c6b"));
	EXPECT_TRUE(berlin->text(0).isEmpty());
	EXPECT_TRUE(berlin->flags() & Qt::ItemIsSelectable);
	// files directly in the database only: one level
	EXPECT_EQ(spinBox(selector)->minimum(), 1);
	EXPECT_EQ(spinBox(selector)->maximum(), 1);
	EXPECT_EQ(selector.climateInfo(databaseFile("a.b.c6b")).m_fileName, "a.b.c6b");
	EXPECT_EQ(selector.climateInfo(databaseFile("a.b.c6b")).m_name, "a");
	EXPECT_EQ(selector.climateInfo(databaseFile("Berlin.epw")).m_fileName, "Berlin.epw");
	EXPECT_TRUE(selector.climateInfo(databaseFile("Berlin.EPW")).m_fileName.isEmpty());
}


TEST_F(ClimateTreeSelector, EmptyOrMissingDatabases) {
	HyrClimateTreeSelector missing;
	EXPECT_EQ(tree(missing)->topLevelItemCount(), 0);
	EXPECT_EQ(spinBox(missing)->minimum(), 1);
	EXPECT_EQ(spinBox(missing)->maximum(), 1);

	ASSERT_TRUE(QDir().mkpath(m_databaseDir + "/Empty/Deeper"));
	ASSERT_TRUE(QDir().mkpath(m_userDatabaseDir));
	HyrClimateTreeSelector empty;
	EXPECT_EQ(tree(empty)->topLevelItemCount(), 0);
	EXPECT_EQ(spinBox(empty)->maximum(), 1);
	EXPECT_TRUE(empty.selectedClimate().m_fileName.isEmpty());
	EXPECT_FALSE(empty.selectClimateByName("Berlin"));
}


TEST_F(ClimateTreeSelector, StartLevelMergesCategoriesOfBothDatabases) {
	test::writeC6b(databaseFile("Germany/Saxony/Dresden.c6b"), test::constantYear());
	test::writeC6b(databaseFile("France/Saxony/Ville.c6b"), test::constantYear());
	test::writeC6b(databaseFile("Top.c6b"), test::constantYear());
	test::writeC6b(userFile("Germany/Saxony/Dresden.c6b"), test::constantYear());

	HyrClimateTreeSelector selector;
	EXPECT_EQ(spinBox(selector)->maximum(), 2);
	// walk order: France < Germany < Top.c6b; the user database after the climate database
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{
		"France", "  Saxony", "    [Ville]", "Germany", "  Saxony", "    [Dresden]", "    [Dresden]", "[Top]" }));

	spinBox(selector)->setValue(2);
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{
		"Saxony", "  [Ville]", "  [Dresden]", "  [Dresden]", "[Top]" }));
	// categories can be expanded, not selected
	const QTreeWidgetItem * saxony = tree(selector)->topLevelItem(0);
	EXPECT_EQ(saxony->flags(), Qt::ItemIsEnabled);
	EXPECT_FALSE(saxony->data(0, Qt::UserRole + 2).toBool());
	EXPECT_TRUE(saxony->isExpanded());

	// user data sets are blue, the others black
	const QTreeWidgetItem * own = saxony->child(1);
	const QTreeWidgetItem * user = saxony->child(2);
	EXPECT_EQ(own->foreground(1).color(), QColor(Qt::black));
	EXPECT_EQ(user->foreground(1).color(), QColor(Qt::blue));
	EXPECT_EQ(user->foreground(1).style(), Qt::SolidPattern);
	EXPECT_EQ(user->data(0, Qt::UserRole).toString(), userFile("Germany/Saxony/Dresden.c6b"));

	// the same name in both databases: the path tells them apart, the name takes the first one
	ASSERT_TRUE(selector.selectClimateFile(userFile("Germany/Saxony/Dresden.c6b")));
	EXPECT_EQ(selector.selectedClimate().m_databaseKind, 1);
	EXPECT_EQ(selector.selectedClimate().m_categories, QStringList({ "Germany", "Saxony" }));
	ASSERT_TRUE(selector.selectClimateByName("Dresden"));
	EXPECT_EQ(selector.selectedClimate().m_databaseKind, 0);
	EXPECT_EQ(tree(selector)->selectedItems().size(), 1);
	EXPECT_TRUE(selector.containsClimateFile(userFile("Germany/Saxony/Dresden.c6b")));
	EXPECT_FALSE(selector.containsClimateFile(userFile("Dresden.c6b")));
	// a path whose name is there but not the path itself clears the selection
	EXPECT_FALSE(selector.selectClimateFile(m_dir.path() + "/Dresden.c6b"));
	EXPECT_TRUE(tree(selector)->selectedItems().isEmpty());
	// an unknown name leaves the selection
	ASSERT_TRUE(selector.selectClimateByName("Ville"));
	EXPECT_FALSE(selector.selectClimateFile(databaseFile("Nowhere.c6b")));
	EXPECT_EQ(selector.selectedClimate().m_name, "Ville");

	// the user-only switch
	selector.setUserClimatesOnly(true);
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{ "Saxony", "  [Dresden]" }));
}


TEST_F(ClimateTreeSelector, UnreadableFilesAreReportedAndLeftOut) {
	test::writeC6b(databaseFile("A.c6b"), test::constantYear());
	ASSERT_TRUE(test::writeText(databaseFile("Broken.c6b"), "not a climate file"));
	test::writeC6b(databaseFile("C.c6b"), test::constantYear());
	ASSERT_TRUE(QDir().mkpath(userFile("Bad")));
	ASSERT_TRUE(test::writeText(userFile("Bad/UserBroken.c6b"), "CLIM"));
	test::writeC6b(userFile("Good.c6b"), test::constantYear());

	test::MessageCapture messages;
	HyrClimateTreeSelector selector;
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{ "[A]", "[C]", "[Good]" }));

	std::vector<std::string> warnings;
	std::size_t errors = 0;
	for (const test::MessageCapture::Entry & e : messages.m_entries) {
		if (e.type == KOR::MSG_WARNING) {
			warnings.push_back(e.text);
			EXPECT_EQ(e.functionId, "[HyrClimateTreeSelector::updateClimateList]");
			EXPECT_EQ(e.level, -1);
		}
		if (e.type == KOR::MSG_ERROR)
			++errors;
	}
	ASSERT_EQ(warnings.size(), 2u);
	// the climate database: the message stack as errors, then the warning with the path
	EXPECT_EQ(warnings[0], "Error in climate data set '" + databaseFile("Broken.c6b").toStdString() + "'.\n");
	EXPECT_GE(errors, 2u);
	// the user database: the newest message in the warning
	EXPECT_EQ(warnings[1], "Error in climate data set '" + userFile("Bad/UserBroken.c6b").toStdString()
						   + "'.\nCould not read climate file");
}


TEST_F(ClimateTreeSelector, FiltersAndDeletedFiles) {
	test::writeC6b(databaseFile("NoLongwave.c6b"), without(ClimateDataLoader::LWRadiationSkyEmission));
	test::writeC6b(databaseFile("NoSun.c6b"), without(ClimateDataLoader::SWRadiationDiffuse));
	test::writeC6b(databaseFile("NoWind.c6b"), without(ClimateDataLoader::WindVelocity));
	test::writeC6b(databaseFile("Zall.c6b"), test::constantYear());
	HyrClimateTreeSelector selector;
	QCheckBox * shortWave = selector.findChild<QCheckBox *>("checkBoxShortwaveRadiation");
	QCheckBox * longWave = selector.findChild<QCheckBox *>("checkBoxLongwaveRadiation");
	QCheckBox * rain = selector.findChild<QCheckBox *>("checkBoxRain");
	ASSERT_TRUE(shortWave->isChecked());
	ASSERT_FALSE(longWave->isChecked());
	ASSERT_FALSE(rain->isChecked());

	// the filters apply to every file, the first ones of the list included
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{ "[NoLongwave]", "[NoWind]", "[Zall]" }));
	shortWave->click();
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{ "[NoLongwave]", "[NoSun]", "[NoWind]", "[Zall]" }));
	longWave->click();
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{ "[NoSun]", "[NoWind]", "[Zall]" }));
	longWave->click();
	rain->click();
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{ "[NoLongwave]", "[NoSun]", "[Zall]" }));
	rain->click();

	// a file deleted after the scan is not shown at the next rebuild
	ASSERT_TRUE(QFile::remove(databaseFile("NoLongwave.c6b")));
	selector.updateTreeView();
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{ "[NoSun]", "[NoWind]", "[Zall]" }));
	// a new scan finds new files
	test::writeC6b(databaseFile("New.c6b"), test::constantYear());
	selector.update();
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{ "[New]", "[NoSun]", "[NoWind]", "[Zall]" }));
}


TEST_F(ClimateTreeSelector, OnlyUserPicksAreAnnounced) {
	test::writeC6b(databaseFile("A/First.c6b"), without(ClimateDataLoader::LWRadiationSkyEmission));
	test::writeC6b(databaseFile("A/Second.c6b"), test::constantYear());
	HyrClimateTreeSelector selector;
	selector.resize(500, 300);
	selector.show();
	Announcements announced(selector);

	// selections made in code are not announced
	ASSERT_TRUE(selector.selectClimateFile(databaseFile("A/Second.c6b")));
	ASSERT_TRUE(selector.selectClimateByName("First"));
	ASSERT_TRUE(selector.selectClimateByName("First"));
	EXPECT_TRUE(announced.m_infos.isEmpty());
	EXPECT_EQ(selector.selectedClimate().m_name, "First");

	// a click on a category selects nothing and announces nothing
	tree(selector)->clearSelection();
	QTreeWidgetItem * category = tree(selector)->topLevelItem(0);
	const QRect categoryRect = tree(selector)->visualItemRect(category);
	QTest::mouseClick(tree(selector)->viewport(), Qt::LeftButton, Qt::NoModifier, categoryRect.center());
	EXPECT_TRUE(tree(selector)->selectedItems().isEmpty());
	EXPECT_TRUE(announced.m_infos.isEmpty());
	EXPECT_TRUE(selector.selectedClimate().m_fileName.isEmpty());

	// a click on a data set announces its description with the complete data
	const QRect firstRect = tree(selector)->visualItemRect(dataSetItem(selector, "First"));
	QTest::mouseClick(tree(selector)->viewport(), Qt::LeftButton, Qt::NoModifier, firstRect.center());
	ASSERT_EQ(announced.m_infos.size(), 1);
	EXPECT_EQ(announced.m_infos[0].m_name, "First");
	EXPECT_EQ(announced.m_infos[0].m_fileInfo.absoluteFilePath(), databaseFile("A/First.c6b"));
	EXPECT_EQ(announced.m_infos[0].m_climateData.m_data[ClimateDataLoader::Temperature].size(), 8760u);

	// "Longwave" hides the picked file: its loss is announced with an empty description
	selector.findChild<QCheckBox *>("checkBoxLongwaveRadiation")->click();
	ASSERT_EQ(announced.m_infos.size(), 2);
	EXPECT_TRUE(announced.m_infos[1].m_fileName.isEmpty());
	EXPECT_TRUE(announced.m_infos[1].m_fileInfo.filePath().isEmpty());
	EXPECT_EQ(dataSetItem(selector, "First"), nullptr);

	// a rebuild that keeps the pick announces nothing
	QTreeWidgetItem * second = dataSetItem(selector, "Second");
	second->setSelected(true);
	ASSERT_EQ(announced.m_infos.size(), 3);
	spinBox(selector)->setMaximum(2);
	spinBox(selector)->setValue(2);
	EXPECT_EQ(announced.m_infos.size(), 3);
	EXPECT_EQ(selector.selectedClimate().m_name, "Second");
}


TEST_F(ClimateTreeSelector, AvailabilityImage) {
	ClimateDataLoader humidityOnly = without(ClimateDataLoader::Temperature);
	humidityOnly.m_data[ClimateDataLoader::LWRadiationSkyEmission].assign(8760, 0);
	test::writeC6b(databaseFile("All.c6b"), test::constantYear());
	test::writeC6b(databaseFile("Some.c6b"), humidityOnly);
	HyrClimateTreeSelector selector;

	const QColor transparent(0, 0, 0, 0);
	struct Case {
		const char *	m_name;
		QColor			m_slots[6];
	};
	const Case cases[] = {
		{ "All", { QColor("#e00000"), QColor("#5e8deb"), QColor("#ffee00"), QColor("#8c0098"), QColor("#3bd700"), transparent } },
		// humidity is shown only with temperature
		{ "Some", { transparent, transparent, QColor("#ffee00"), transparent, QColor("#3bd700"), transparent } },
	};
	const int lineHeight = QFontMetrics(QApplication::font()).height();
	// the picture is painted as it is, from the left edge of its cell
	EXPECT_NE(qobject_cast<HyrInterfaceItemDelegate *>(tree(selector)->itemDelegateForColumn(0)), nullptr);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		const QTreeWidgetItem * item = dataSetItem(selector, c.m_name);
		ASSERT_NE(item, nullptr);
		const QImage image = item->data(0, Qt::DecorationRole).value<QPixmap>().toImage();
		ASSERT_EQ(image.width(), 36);
		ASSERT_EQ(image.height(), lineHeight - 2);
		for (int slot = 0; slot < 6; ++slot) {
			// the bar of slot s covers x = 6 s to 6 s + 5 over the whole height
			for (const QPoint & p : { QPoint(6 * slot, 0), QPoint(6 * slot + 5, image.height() - 1) })
				EXPECT_EQ(image.pixelColor(p).rgba(), c.m_slots[slot].rgba()) << "slot " << slot << " at " << p.x();
		}
	}
}


TEST_F(ClimateTreeSelector, ButtonsOpenTheUserClimateDialogs) {
	const QString station = m_dir.path() + "/Station.epw";
	test::writeEpw(station, test::constantYear());
	ASSERT_TRUE(QDir().mkpath(m_userDatabaseDir));
	HyrClimateTreeSelector selector;
	selector.show();
	QToolButton * manager = selector.findChild<QToolButton *>("toolButtonUserClimateManager");
	EXPECT_TRUE(manager->isVisible());
	selector.setUserClimateManagerButtonVisible(false);
	EXPECT_FALSE(manager->isVisible());

	// the manager opens without parent and changes nothing
	{
		test::ModalScript closeManager({ [](QWidget * w) {
			EXPECT_EQ(w->parentWidget(), nullptr);
			EXPECT_EQ(w->windowTitle(), "Manage user climate data");
			test::cancel()(w);
		} });
		manager->click();
		ASSERT_EQ(closeManager.count(), 1);
		EXPECT_EQ(closeManager.classes(), "HyrUserClimateManager");
	}
	EXPECT_EQ(tree(selector)->topLevelItemCount(), 0);

	// a climate file added through the add dialog is in the tree afterwards
	test::ModalScript addStation({ [station, &selector](QWidget * w) {
		QDialog * dialog = qobject_cast<QDialog *>(w);
		ASSERT_NE(dialog, nullptr);
		EXPECT_EQ(dialog->parentWidget(), &selector);
		QtVela::BrowseFilenameWidget * path = dialog->findChild<QtVela::BrowseFilenameWidget *>("editClimatePath");
		path->m_lineEdit->setText(station);
		emit path->editingFinished();
		dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	} });
	selector.findChild<QToolButton *>("toolButtonAddClimateFile")->click();
	ASSERT_EQ(addStation.count(), 1);
	EXPECT_EQ(addStation.classes(), "HyrAddUserClimateDialog");
	EXPECT_EQ(treeLines(tree(selector)), (std::vector<std::string>{ "[Station]" }));
	EXPECT_EQ(selector.climateInfo(userFile("Station.epw.c6b")).m_databaseKind, 1);
}

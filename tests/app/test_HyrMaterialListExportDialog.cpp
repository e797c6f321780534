#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <KOR_MultiLanguageString.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include "AppTestSupport.h"
#include "HyrMaterialListExportDialog.h"

namespace {

const std::string HEADER = "MaterialID;AquisitionID;BaseName;Name;Laboratory;Producer;Product ID;Comments;"
						   "First category;Density;HeatCapacity;Lambda;Mew;Aw;Kleff;Theta80;ThetaPor;ThetaEff;sd value\n";

/*! The brick of the test data (ID 7, English name "Brick", category BRICK), its file name set
	to 'fileName'.
*/
MM::Material brick(const std::string & fileName) {
	MM::Material m;
	m.read(KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6"));
	m.m_filename = KOR::Path(fileName);
	return m;
}

class HyrMaterialListExportDialogTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_scope.m_settings.m_langId = "en";
		m_scope.m_settings.m_dontUseNativeDialogs = true;
	}
	/*! Writes the materials to 'fileName' through the dialog; the result of exportList(). */
	bool exportTo(const std::vector<const MM::Material *> & materials, const std::string & fileName) {
		HyrMaterialListExportDialog dialog;
		dialog.m_materials = materials;
		dialog.findChild<QLineEdit *>("lineEdit")->setText(QString::fromStdString(fileName));
		return dialog.exportList();
	}

	test::SettingsScope	m_scope{false};
	/*! Its path holds no "_" of its own, and every user can reach it. */
	test::ReachableTempDir	m_folder{ "hygrioncsv" };
};

} // namespace


TEST_F(HyrMaterialListExportDialogTest, FormTexts) {
	HyrMaterialListExportDialog dialog;
	EXPECT_EQ(dialog.windowTitle(), "Export ov visible materials");
	QCheckBox * base = dialog.findChild<QCheckBox *>("checkBoxBaseParameter");
	ASSERT_NE(base, nullptr);
	EXPECT_TRUE(base->isChecked());
	EXPECT_FALSE(base->isEnabled());
	EXPECT_TRUE(dialog.m_materials.empty());
}


TEST_F(HyrMaterialListExportDialogTest, EmptyListWritesTheHeaderOnly) {
	const std::string file = m_folder.file("empty.csv");
	EXPECT_TRUE(exportTo({}, file));
	EXPECT_EQ(test::readFile(file), HEADER);
}


TEST_F(HyrMaterialListExportDialogTest, LinesOfMaterials) {
	// the brick: base name cut at the first "_" of the whole path; THETA_POR and KLEFF set, no sd
	const MM::Material b = brick(m_folder.file("brick_hygrothermal_7.m6"));
	// a material with quotes and semicolons in its texts, category 0, no optional parameters
	MM::Material odd;
	odd.m_id = 12;
	odd.m_identification.m_aquisitionID = 4;
	odd.m_identification.m_name.setString("Say \"hi\"; twice", "en");
	odd.m_identification.m_name.setString("nur deutsch", "de");
	odd.m_identification.m_producer = KOR::MultiLanguageString("all languages only");
	odd.m_identification.m_laboratory.setString("Lab", "en");
	odd.m_identification.m_comments.setString("a;b;;c", "en");
	odd.m_paraStorage[MM::Material::RHO].set("RHO", 2.5);
	odd.m_paraTransport[MM::Material::SD].set("SD", 0.02);
	odd.m_filename = KOR::Path("/data/my_dir/odd_12.m6");

	const std::string file = m_folder.file("list.csv");
	ASSERT_TRUE(exportTo({ &b, &odd }, file));
	// checked by hand against the material file and the column list
	const std::string expected = HEADER
		+ "7;-1;" + m_folder.path() + "/brick;\"Brick\";\"\";\"\";\"\";\"\";2;1800;850;0.6;10;0.2;1e-08;0.005;0.3;0.28; \n"
		+ "12;4;/data/my;\"Say \"\"hi\"\"; twice\";\"Lab\";\"\";\"\";\"a:b::c\";-1;2.5;0;0;0;0; ;0; ;0;0.02\n";
	EXPECT_EQ(test::readFile(file), expected);
}


TEST_F(HyrMaterialListExportDialogTest, CancelledFileDialogGivesNoExport) {
	HyrMaterialListExportDialog dialog;
	dialog.findChild<QLineEdit *>("lineEdit")->setText("old.csv");
	test::ModalScript script({ test::cancel() });
	QMetaObject::invokeMethod(&dialog, "on_toolButton_clicked");
	EXPECT_EQ(script.classes(), "QFileDialog");
	EXPECT_TRUE(dialog.findChild<QLineEdit *>("lineEdit")->text().isEmpty());
	EXPECT_FALSE(dialog.exportList());
	EXPECT_EQ(script.count(), 1) << "no message for an empty name";
}


TEST_F(HyrMaterialListExportDialogTest, ChosenFileNameIsTaken) {
	HyrMaterialListExportDialog dialog;
	const QString file = QString::fromStdString(m_folder.file("chosen.csv"));
	test::ModalScript script({ test::chooseFile(file) });
	QMetaObject::invokeMethod(&dialog, "on_toolButton_clicked");
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_title, "Save File");
	EXPECT_EQ(dialog.findChild<QLineEdit *>("lineEdit")->text(), file);
}


TEST_F(HyrMaterialListExportDialogTest, UnwritableFolderKeepsTheExistingFile) {
	// a file that anyone may write in a folder that only its owner may change: writing the file
	// in place would succeed, writing it all or nothing cannot
	const std::string file = m_folder.file("kept.csv");
	test::writeFile(file, "old content\n");
	ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
	ASSERT_EQ(::chmod(m_folder.path().c_str(), 0755), 0);
	const MM::Material b = brick(m_folder.file("brick_hygrothermal_7.m6"));

	const std::string result = test::runUnprivileged([&]() {
		test::ModalScript script;	// closes the message box
		const bool ok = exportTo({ &b }, file);
		return std::string(ok ? "true" : "false") + " " + script.classes()
			+ (script.m_seen.empty() ? std::string() : " " + script.m_seen[0].m_title.toStdString());
	});
	EXPECT_EQ(result, "false QMessageBox Cannot open file");
	EXPECT_EQ(test::readFile(file), "old content\n");
	EXPECT_EQ(test::entries(m_folder.path()), (std::vector<std::string>{ "kept.csv" }));
}


TEST_F(HyrMaterialListExportDialogTest, MissingFolderShowsTheOpenError) {
	test::ModalScript script;
	EXPECT_FALSE(exportTo({}, m_folder.file("missing/list.csv")));
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_title, "Cannot open file");
	EXPECT_EQ(script.m_seen[0].m_text.toStdString(), "file '" + m_folder.file("missing/list.csv") + "' is not valid.");
}

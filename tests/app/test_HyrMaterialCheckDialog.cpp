/*
 * Runs the project check dialog on prepared lists of check objects and compares what comes out:
 * tree rows, button states, request signals, opened addresses and exported files. Widgets are
 * reached by their form names, and the tree is flattened to text so that one comparison covers
 * order, nesting, colour and folding. File dialogs and message boxes are answered by scripts of
 * steps, one per expected modal window, which have to be installed before the click that opens the
 * first of them. Tests that need warning rows tick the box first, because this shifts the row
 * indexes.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrMaterialCheckDialog.h"
#include "ProjectCheckTestSupport.h"
#include "UrlRecorder.h"

namespace {

using M = HyrProjectCheckMessage;
using O = HyrProjectCheckObject;

/*! The dialog's widgets by their form names. */
struct DialogParts {
	// The pointers are borrowed from the dialog, so this must not outlive it. findChild gives null
	// for a name that is absent from the form, so renaming a widget there breaks the tests here.
	explicit DialogParts(HyrMaterialCheckDialog & d) :
		m_tree(d.findChild<QTreeWidget *>("treeWidget")),
		m_label(d.findChild<QLabel *>("labelNoResults")),
		m_showWarnings(d.findChild<QCheckBox *>("checkBoxShowWarnings")),
		m_edit(d.findChild<QPushButton *>("pushButtonEditMaterial")),
		m_help(d.findChild<QPushButton *>("pushButtonOpenHelp")),
		m_export(d.findChild<QPushButton *>("pushButtonExport")),
		m_buttons(d.findChild<QDialogButtonBox *>("buttonBox"))
	{}
	/*! The item at the path of child indexes from a top-level item. */
	QTreeWidgetItem * item(std::vector<int> path) const {
		// The path needs at least one index. A top-level index out of range gives null, which ends
		// the loop at once.
		QTreeWidgetItem * it = m_tree->topLevelItem(path[0]);
		// Walks down one level per index: { 0, 0, 1 } is the second finding of the first object in
		// the first category. A step that leads nowhere yields null instead of a crash.
		for (std::size_t i = 1; it != nullptr && i < path.size(); ++i)
			it = it->child(path[i]);
		return it;
	}
	QTreeWidget *		m_tree;
	QLabel *			m_label;
	QCheckBox *			m_showWarnings;
	QPushButton *		m_edit;
	QPushButton *		m_help;
	QPushButton *		m_export;
	QDialogButtonBox *	m_buttons;
};

/*! The tree as lines: two blanks per level, the text, a coloured item's colour in braces, a
	collapsed item that has children marked "[+]".
*/
std::string treeText(const QTreeWidget * tree) {
	std::string s;
	// Held in a std::function so that the lambda can call itself through the captured reference; s
	// collects the lines in depth-first order.
	std::function<void(const QTreeWidgetItem *, int)> add = [&](const QTreeWidgetItem * item, int depth) {
		s += std::string(2 * depth, ' ') + item->text(0).toStdString();
		// The role is checked first because foreground() returns a default brush for an item
		// without a colour, which would then be printed as if it had been set.
		if (item->data(0, Qt::ForegroundRole).isValid())
			s += " {" + item->foreground(0).color().name(QColor::HexRgb).toUpper().toStdString() + "}";
		// The mark tells only how the row is folded; the children of a collapsed item are still
		// listed below it.
		if (item->childCount() > 0 && !item->isExpanded())
			s += " [+]";
		s += "\n";
		for (int i = 0; i < item->childCount(); ++i)
			add(item->child(i), depth + 1);
	};
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		add(tree->topLevelItem(i), 0);
	return s;
}

/*! The one object of the export example: the duplicate output name. */
std::vector<O> duplicateOutputName() {
	return { test::checkObject(O::OC_OUTPUTS, "Temperature profile", { test::checkMessage(M::SV_ERROR, "Output.NameDuplicate",
		"Output file name 'Temperature profile' is used more than once.",
		"Multiple output definitions would write to the same file.", "Assign a unique name to every output file.") }) };
}

// Compared byte for byte with the export. The object's block closes with a blank line, so the text
// ends in two line feeds.
const char * const EXAMPLE_MARKDOWN =
	"# Hygrion project check results\n"
	"\n"
	"## Outputs\n"
	"\n"
	"### Temperature profile\n"
	"\n"
	"- **Error:** Output file name 'Temperature profile' is used more than once.\n"
	"  - **Possible consequence:** Multiple output definitions would write to the same file.\n"
	"  - **Recommendation:** Assign a unique name to every output file.\n"
	"\n";

// The same result in plain form: the severity in square brackets, explanations indented by four
// blanks, and no blank line between category, object and finding.
const char * const EXAMPLE_TEXT =
	"Hygrion project check results\n"
	"\n"
	"Outputs\n"
	"Temperature profile\n"
	"[Error] Output file name 'Temperature profile' is used more than once.\n"
	"    Possible consequence: Multiple output definitions would write to the same file.\n"
	"    Recommendation: Assign a unique name to every output file.\n"
	"\n";

// The three filters are chosen by their full text, so they have to match the entries of the
// export's file dialog.
const QString MARKDOWN_FILTER = "Markdown files (*.md)";
const QString TEXT_FILTER = "Text files (*.txt)";
const QString ALL_FILTER = "All files (*)";

/*! Answers the export's file dialog: chooses the filter, then types the name, as a user does. */
test::ModalScript::Step saveAs(const QString & filter, const QString & path) {
	// Filter and path are captured by value, since the step runs after saveAs has returned and its
	// arguments may be gone.
	return [filter, path](QWidget * w) {
		QFileDialog * d = qobject_cast<QFileDialog *>(w);
		// An unexpected modal window is closed, so that the blocked click returns and the test can
		// fail on its checks rather than hang.
		if (d == nullptr) {
			test::closeModal(w);
			return;
		}
		// The filter comes before the name because changing it in a save dialog can replace the
		// suffix of a name already entered; "report.MD" under the text filter has to arrive as
		// typed.
		d->selectNameFilter(filter);
		test::typeFileName(d, path);
		// QFileDialog::accept() is protected, while QDialog::accept() is a public slot. The cast
		// gives access, and the virtual call still runs the file dialog's own version.
		static_cast<QDialog *>(d)->accept();
	};
}

/*! The names in a folder, hidden ones included. */
QStringList entries(const QString & dir) {
	// Hidden names count so that a temporary file left behind by an export shows up; sorting by
	// name makes the list comparable.
	return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace


TEST(HyrMaterialCheckDialog, EmptyResult) {
	test::SettingsScope settings;
	HyrMaterialCheckDialog d(std::vector<O>(), nullptr);
	DialogParts p(d);
	// isVisible() of a child is true only while its window is shown, so the label checks need this
	// call first.
	d.show();
	EXPECT_EQ(d.windowTitle(), "Project check");
	// The expected size is half the available screen in each direction, by integer division: 1920
	// x 1040 gives 960 x 520. Without a primary screen there is nothing to compare.
	if (QScreen * screen = QGuiApplication::primaryScreen()) {
		EXPECT_EQ(d.size(), QSize(screen->availableGeometry().width() / 2, screen->availableGeometry().height() / 2));
	}
	EXPECT_FALSE(p.m_showWarnings->isChecked());
	EXPECT_EQ(p.m_showWarnings->text(), "Show warnings");
	EXPECT_EQ(p.m_tree->topLevelItemCount(), 0);
	EXPECT_EQ(p.m_tree->headerItem()->text(0), "Project objects and findings");
	EXPECT_TRUE(p.m_label->isVisible());
	EXPECT_EQ(p.m_label->text(), "The project check was completed without errors or warnings.");
	EXPECT_FALSE(p.m_edit->isEnabled());
	EXPECT_EQ(p.m_edit->text(), "Edit");
	EXPECT_FALSE(p.m_help->isEnabled());
	EXPECT_EQ(p.m_help->text(), "Open help");
	EXPECT_TRUE(p.m_export->isEnabled());
	// Ticking changes nothing here: with no warnings to reveal, the message stays the one for a
	// clean result.
	p.m_showWarnings->setChecked(true);
	EXPECT_EQ(p.m_tree->topLevelItemCount(), 0);
	EXPECT_EQ(p.m_label->text(), "The project check was completed without errors or warnings.");

	// the export of nothing: the title and an empty line
	test::TempDir dir;
	// The name has no suffix; the export is expected to add ".md" from the chosen filter, hence
	// the path read below.
	const QString path = QString::fromStdString(dir.file("empty"));
	test::ModalScript dialogs({ saveAs(MARKDOWN_FILTER, path) });
	// The click returns after the file dialog has been answered, so the file can be read straight
	// away.
	p.m_export->click();
	EXPECT_EQ(dialogs.classes(), "QFileDialog");
	EXPECT_EQ(test::fileBytes(path + ".md"), QByteArray("# Hygrion project check results\n\n"));
}


TEST(HyrMaterialCheckDialog, WarningsOnlyAreHiddenUntilTicked) {
	test::SettingsScope settings;
	const std::vector<O> warnings = {
		test::checkObject(O::OC_MATERIALS, "Plaster", { test::checkMessage(M::SV_WARNING, "Material.ParameterMissing",
																			"The plaster lacks a parameter.", "A default is used.") }) };
	HyrMaterialCheckDialog d(warnings, nullptr);
	DialogParts p(d);
	d.show();
	EXPECT_EQ(p.m_tree->topLevelItemCount(), 0);
	EXPECT_TRUE(p.m_label->isVisible());
	EXPECT_EQ(p.m_label->text(), "No errors are visible. Warnings exist and can be shown by enabling 'Show warnings'.");
	// The export follows what is visible: with the warning hidden, both forms shrink to the title
	// and a blank line.
	EXPECT_EQ(d.resultsText(true), "# Hygrion project check results\n\n");
	EXPECT_EQ(d.resultsText(false), "Hygrion project check results\n\n");

	p.m_showWarnings->setChecked(true);
	EXPECT_FALSE(p.m_label->isVisible());
	// the empty recommendation has no row
	EXPECT_EQ(treeText(p.m_tree),
			  "Materials\n"
			  "  Plaster\n"
			  "    The plaster lacks a parameter. {#9A6700} [+]\n"
			  "      Possible consequence: A default is used. {#666666}\n");
	// Back to the start state: the rows must go and the message must return, not just on the first
	// display.
	p.m_showWarnings->setChecked(false);
	EXPECT_EQ(p.m_tree->topLevelItemCount(), 0);
	EXPECT_TRUE(p.m_label->isVisible());
}


TEST(HyrMaterialCheckDialog, TreeOfAMixedResult) {
	test::SettingsScope settings;
	HyrMaterialCheckDialog d(test::mixedCheckResult(), nullptr);
	DialogParts p(d);
	d.show();
	// warnings hidden; "Outside" is a warning object although it carries an error; the two
	// "Brick" objects share the category row; colours by severity, explanation lines grey
	const std::string brick =
		"  Brick\n"
		"    Material 'Brick' is deprecated. {#B05A00} [+]\n"
		"      Possible consequence: Results may differ from current material data. {#666666}\n"
		"      Recommendation: Replace the material by its successor. {#666666}\n"
		"      Condition: An error when strict material checks are on. {#666666}\n"
		"    The moisture storage function is not monotonic. {#C00000} [+]\n"
		"      Possible consequence: The solver may fail to converge. {#666666}\n";
	// Kept apart from the first Brick because Plaster comes between them once warnings are shown.
	// Objects of equal name are not merged.
	const std::string secondBrick =
		"  Brick\n"
		"    The material file of 'Brick' is missing. {#C00000} [+]\n"
		"      Possible consequence: The solver stops. {#666666}\n"
		"      Recommendation: Choose an existing material file. {#666666}\n";
	const std::string solverAndOutputs =
		"Solver\n"
		"  Solver parameters\n"
		"    The relative solver tolerance must be greater than zero. {#C00000} [+]\n"
		"      Possible consequence: The solver cannot initialize the error control. {#666666}\n"
		"      Recommendation: Set RelTol to a finite value greater than zero. {#666666}\n"
		"Outputs\n"
		"  Temperature profile\n"
		"    Output file name 'Temperature profile' is used more than once. {#C00000} [+]\n"
		"      Possible consequence: Multiple output definitions would write to the same file. {#666666}\n"
		"      Recommendation: Assign a unique name to every output file. {#666666}\n";
	// One "Materials" row heads both Brick objects, although their findings were reported as
	// separate objects.
	EXPECT_EQ(treeText(p.m_tree), "Materials\n" + brick + secondBrick + solverAndOutputs);
	EXPECT_FALSE(p.m_label->isVisible());

	// with warnings: categories in the order of their first object ("Other" before "Interfaces")
	p.m_showWarnings->setChecked(true);
	// Ticking adds Plaster between the two Bricks and two more categories at the end; the rows
	// seen before keep their order.
	EXPECT_EQ(treeText(p.m_tree),
			  "Materials\n" + brick +
			  "  Plaster\n"
			  "    The plaster lacks a parameter. {#9A6700} [+]\n"
			  "      Possible consequence: A default is used. {#666666}\n"
			  "      Recommendation: Complete the material data. {#666666}\n"
			  + secondBrick + solverAndOutputs +
			  "Other\n"
			  "  Pipe A\n"
			  "    Pipe A is not connected. {#9A6700} [+]\n"
			  "      Possible consequence: Nothing flows. {#666666}\n"
			  "      Recommendation: Connect it. {#666666}\n"
			  "Interfaces\n"
			  "  Outside\n"
			  "    The interface has no orientation. {#C00000} [+]\n"
			  "      Possible consequence: No radiation. {#666666}\n"
			  "      Recommendation: Set the orientation. {#666666}\n");
	// the object rows carry name and category, the finding rows their id
	const QTreeWidgetItem * plaster = p.item({ 0, 1 });
	EXPECT_EQ(plaster->data(0, Qt::UserRole).toString(), "Plaster");
	// Three roles are in use: UserRole for the object name, +1 for its category and +2 for the
	// finding's id.
	EXPECT_EQ(plaster->data(0, Qt::UserRole + 1).toInt(), O::OC_MATERIALS);
	EXPECT_EQ(p.item({ 0, 0, 1 })->data(0, Qt::UserRole + 2).toString(), "Material.FunctionNotMonotonic");
	// An explanation line has no id of its own, so the id has to be read from the finding row
	// above it.
	EXPECT_FALSE(p.item({ 0, 0, 1, 0 })->data(0, Qt::UserRole + 2).isValid());
	// a finding the tree elides (a long path) is whole in its tool tip, so are its lines
	EXPECT_EQ(p.item({ 0, 0, 1 })->toolTip(0), "The moisture storage function is not monotonic.");
	EXPECT_EQ(p.item({ 0, 0, 1, 0 })->toolTip(0), "Possible consequence: The solver may fail to converge.");
}


TEST(HyrMaterialCheckDialog, EditReplaceAndHelpFollowTheCurrentRow) {
	test::SettingsScope settings;
	HyrMaterialCheckDialog d(test::mixedCheckResult(), nullptr);
	DialogParts p(d);
	d.show();
	// The paths below count rows with warnings shown: Plaster is { 0, 1 }, "Other" is 3 and
	// "Interfaces" is 4.
	p.m_showWarnings->setChecked(true);
	struct Case { const char * m_row; std::vector<int> m_path; bool m_edit; const char * m_text; bool m_help; };
	// Help is on for finding rows alone. Edit is on for objects of an editable category and, as
	// "Replace", for a deprecated material finding; the explanation under that finding switches
	// both off again.
	const Case cases[] = {
		{ "category row", { 0 }, false, "Edit", false },
		{ "material object", { 0, 0 }, true, "Edit", false },
		{ "deprecated finding", { 0, 0, 0 }, true, "Replace", true },
		{ "its explanation", { 0, 0, 0, 1 }, false, "Edit", false },
		{ "other material finding", { 0, 0, 1 }, false, "Edit", true },
		{ "warning finding", { 0, 1, 0 }, false, "Edit", true },
		{ "solver object", { 1, 0 }, false, "Edit", false },
		{ "output object", { 2, 0 }, true, "Edit", false },
		{ "output finding", { 2, 0, 0 }, false, "Edit", true },
		{ "object of another category", { 3, 0 }, false, "Edit", false },
		{ "interface object", { 4, 0 }, true, "Edit", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_row);
		QTreeWidgetItem * item = p.item(c.m_path);
		// Stops the test on a wrong path, as making a null item current would say nothing about
		// the buttons.
		ASSERT_NE(item, nullptr);
		p.m_tree->setCurrentItem(item);
		EXPECT_EQ(p.m_edit->isEnabled(), c.m_edit);
		EXPECT_EQ(p.m_edit->text(), c.m_text);
		EXPECT_EQ(p.m_help->isEnabled(), c.m_help);
	}
	// toggling the box rebuilds the tree: nothing is current, both buttons off
	p.m_tree->setCurrentItem(p.item({ 0, 0, 0 }));
	// The row left current had "Replace" and both buttons on, so the checks below show that the
	// text is reset along with the enabled states.
	p.m_showWarnings->setChecked(false);
	EXPECT_EQ(p.m_tree->currentItem(), nullptr);
	EXPECT_FALSE(p.m_edit->isEnabled());
	EXPECT_EQ(p.m_edit->text(), "Edit");
	EXPECT_FALSE(p.m_help->isEnabled());
}


TEST(HyrMaterialCheckDialog, EditableCategoriesAndReplaceOnlyForMaterials) {
	test::SettingsScope settings;
	// Runs one step past the twelve known categories at both ends, -1 and 12. The finding is an
	// error, so its rows exist without ticking the box.
	for (int category = -1; category <= 12; ++category) {
		// a deprecated-material id on an object of another category is no replacement
		HyrMaterialCheckDialog d({ test::checkObject(category, "X", { test::checkMessage(M::SV_ERROR, "Material.Deprecated", "t") }) },
								 nullptr);
		DialogParts p(d);
		const bool editable = category == O::OC_MATERIALS || category == O::OC_INTERFACES
							  || category == O::OC_BOUNDARY_CONDITIONS || category == O::OC_FIELD_CONDITIONS
							  || category == O::OC_OUTPUTS || category == O::OC_CONTACT_CONDITIONS;
		// First the object row, where the category alone decides, then the finding row, where the
		// deprecated id counts only together with the materials category.
		p.m_tree->setCurrentItem(p.item({ 0, 0 }));
		EXPECT_EQ(p.m_edit->isEnabled(), editable) << "category " << category;
		p.m_tree->setCurrentItem(p.item({ 0, 0, 0 }));
		EXPECT_EQ(p.m_edit->isEnabled(), category == O::OC_MATERIALS) << "category " << category;
		EXPECT_EQ(p.m_edit->text(), category == O::OC_MATERIALS ? "Replace" : "Edit") << "category " << category;
	}
	// the category words, "Other" for any other value
	const char * const words[] = { "Project", "Materials", "Interfaces", "Boundary conditions", "Field conditions",
		"Climate data", "Assignments", "Outputs", "Solver", "Modules", "Pipe connections", "Contact conditions" };
	// The index into words is the category value itself, so a new or moved category needs its word
	// at the same position.
	for (int category = 0; category < 12; ++category)
		EXPECT_EQ(HyrMaterialCheckDialog::categoryText(category), words[category]);
	EXPECT_EQ(HyrMaterialCheckDialog::categoryText(12), "Other");
	EXPECT_EQ(HyrMaterialCheckDialog::categoryText(-1), "Other");
}


TEST(HyrMaterialCheckDialog, RequestsCloseTheDialog) {
	test::SettingsScope settings;
	struct Case { const char * m_what; std::vector<int> m_path; bool m_close; };
	// Closing is tried on { 0, 0 }, an editable material row, to show that Close sends no request
	// even where Edit would.
	for (const Case & c : { Case{ "replace", { 0, 0, 0 }, false }, Case{ "edit", { 2, 0 }, false },
							Case{ "close", { 0, 0 }, true } })
	{
		SCOPED_TRACE(c.m_what);
		HyrMaterialCheckDialog d(test::mixedCheckResult(), nullptr);
		DialogParts p(d);
		std::vector<std::pair<int, QString>> edits;
		std::vector<QString> replacements;
		// The slots run directly in the emitting call, so both lists are complete when exec()
		// returns.
		QObject::connect(&d, &HyrMaterialCheckDialog::editProjectObjectRequested,
						 [&edits](int category, QString name) { edits.push_back({ category, name }); });
		QObject::connect(&d, &HyrMaterialCheckDialog::replaceDeprecatedMaterialRequested,
						 [&replacements](QString name) { replacements.push_back(name); });
		// the dialog runs modally; a click that does not close it fails the test
		test::ModalScript script({ [&](QWidget *) {
			// Runs inside the dialog's own event loop, started by exec() below; each branch has to
			// end that loop.
			p.m_tree->setCurrentItem(p.item(c.m_path));
			if (c.m_close)
				p.m_buttons->button(QDialogButtonBox::Close)->click();
			else
				p.m_edit->click();
		} });
		const int result = d.exec();
		EXPECT_EQ(script.classes(), "HyrMaterialCheckDialog");
		// The result tells the caller whether a request was made: Accepted after edit or replace,
		// Rejected after Close.
		EXPECT_EQ(result, c.m_close ? QDialog::Rejected : QDialog::Accepted);
		if (std::string(c.m_what) == "replace") {
			// ASSERT rather than EXPECT, because the next line reads element 0.
			ASSERT_EQ(replacements.size(), 1u);
			EXPECT_EQ(replacements[0], "Brick");
			EXPECT_EQ(edits.size(), 0u);
		}
		else if (std::string(c.m_what) == "edit") {
			ASSERT_EQ(edits.size(), 1u);
			EXPECT_EQ(edits[0].first, O::OC_OUTPUTS);
			EXPECT_EQ(edits[0].second, "Temperature profile");
			EXPECT_EQ(replacements.size(), 0u);
		}
		else {
			EXPECT_EQ(edits.size() + replacements.size(), 0u);
		}
	}
}


TEST(HyrMaterialCheckDialog, HelpOpensTheProjectCheckPageAtTheFinding) {
	test::SettingsScope settings;
	test::UrlRecorder urls;
	// Gives the test an address of its own for the check page, so an address is there whatever the
	// defaults hold.
	settings.m_settings.m_urls[HyrSettings::URL_HELPER_PROJECT_CHECKS] =
		HyrSettings::UrlPair("https://www.hygrion.org/en/reference/project-checks.html", QString());
	HyrMaterialCheckDialog d(test::mixedCheckResult(), nullptr);
	DialogParts p(d);
	d.show();
	// Warnings are hidden here, so index 2 is "Outputs", after "Materials" and "Solver".
	p.m_tree->setCurrentItem(p.item({ 2, 0, 0 }));
	p.m_help->click();
	EXPECT_TRUE(d.isVisible());
	ASSERT_EQ(urls.m_urls.size(), 1);
	// The finding's id becomes the fragment, which takes the browser to that entry; the rest of
	// the address has to stay the configured one, compared next without the fragment.
	EXPECT_EQ(urls.m_urls[0].fragment(), "Output.NameDuplicate");
	EXPECT_EQ(urls.m_urls[0].adjusted(QUrl::RemoveFragment).toString(),
			  QUrl(settings.m_settings.helpUrl(HyrSettings::URL_HELPER_PROJECT_CHECKS)).toString());

	// without a help page or address nothing opens and nothing is said
	settings.m_settings.m_urls.erase(HyrSettings::URL_HELPER_PROJECT_CHECKS);
	// helpUrl may still supply an address once the entry is erased; the silent case is checked
	// only when it does not.
	if (settings.m_settings.helpUrl(HyrSettings::URL_HELPER_PROJECT_CHECKS).isEmpty()) {
		test::ModalScript dialogs;
		p.m_help->click();
		// Still the one address from the first click; the empty script in turn counts any message
		// box.
		EXPECT_EQ(urls.m_urls.size(), 1);
		EXPECT_EQ(dialogs.count(), 0);
	}
}


TEST(HyrMaterialCheckDialog, ExportTexts) {
	test::SettingsScope settings;
	HyrMaterialCheckDialog example(duplicateOutputName(), nullptr);
	EXPECT_EQ(example.resultsText(true), EXAMPLE_MARKDOWN);
	EXPECT_EQ(example.resultsText(false), EXAMPLE_TEXT);

	// the category heading is written for every object; names go in as they are, a "%1" too;
	// only the visible messages; the empty explanation line and hidden objects leave no line
	HyrMaterialCheckDialog mixed(test::mixedCheckResult(), nullptr);
	const QString markdown = mixed.resultsText(true);
	// The export goes through the objects in their given order, not in the tree's grouping: Solver
	// follows the first Brick, and the second Brick comes later with a "Materials" heading of its
	// own.
	EXPECT_EQ(markdown.count("## Materials\n"), 2);
	EXPECT_FALSE(markdown.contains("Plaster"));
	EXPECT_FALSE(markdown.contains("Outside"));
	EXPECT_TRUE(markdown.contains("### Brick\n\n- **Potential error:** Material 'Brick' is deprecated.\n"
								  "  - **Possible consequence:** Results may differ from current material data.\n"
								  "  - **Recommendation:** Replace the material by its successor.\n"
								  "  - **Condition:** An error when strict material checks are on.\n"
								  "- **Error:** The moisture storage function is not monotonic.\n"
								  "  - **Possible consequence:** The solver may fail to converge.\n\n## Solver"));
	mixed.findChild<QCheckBox *>("checkBoxShowWarnings")->setChecked(true);
	// The same dialog now includes Plaster: the text is built from the current state of the box.
	EXPECT_TRUE(mixed.resultsText(false).contains("Materials\nPlaster\n[Warning] The plaster lacks a parameter.\n"));
	EXPECT_TRUE(mixed.resultsText(false).contains("Other\nPipe A\n"));

	// Placeholders in names and texts must survive. Filling a pattern with chained arg() calls
	// would replace the "%1" of a name inserted earlier.
	HyrMaterialCheckDialog percent({ test::checkObject(O::OC_OUTPUTS, "50%1 %2", { test::checkMessage(M::SV_ERROR, "Output.X",
		"Text %1", "Line %1") }) }, nullptr);
	EXPECT_EQ(percent.resultsText(true), "# Hygrion project check results\n\n## Outputs\n\n### 50%1 %2\n\n"
										 "- **Error:** Text %1\n  - **Possible consequence:** Line %1\n\n");
}


TEST(HyrMaterialCheckDialog, ExportFilterAndSuffixDecideTheFormat) {
	test::SettingsScope settings;
	struct Case { QString m_filter; const char * m_typed; const char * m_written; bool m_markdown; };
	// A name without suffix gets ".md" under the Markdown filter and ".txt" otherwise; a typed
	// suffix is kept. The content is Markdown if either the filter or the suffix, in any case,
	// says so: "report.txt" under the Markdown filter holds Markdown, "report.log" under "All
	// files" plain text.
	const Case cases[] = {
		{ MARKDOWN_FILTER, "report", "report.md", true },
		{ ALL_FILTER, "report", "report.txt", false },
		{ TEXT_FILTER, "report", "report.txt", false },
		{ TEXT_FILTER, "report.MD", "report.MD", true },
		{ MARKDOWN_FILTER, "report.txt", "report.txt", true },
		{ ALL_FILTER, "report.log", "report.log", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_typed) + " with " + c.m_filter.toStdString());
		// A new folder per case, so that the listing below can demand exactly one file.
		test::TempDir dir;
		const QString folder = QString::fromStdString(dir.path());
		HyrMaterialCheckDialog d(duplicateOutputName(), nullptr);
		d.show();
		test::ModalScript dialogs({ saveAs(c.m_filter, folder + "/" + c.m_typed) });
		d.findChild<QPushButton *>("pushButtonExport")->click();
		EXPECT_EQ(dialogs.classes(), "QFileDialog");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Export project check results");
		EXPECT_EQ(entries(folder), QStringList(c.m_written));
		// UTF-8 without byte-order mark, line feeds only
		EXPECT_EQ(test::fileBytes(folder + "/" + c.m_written), QByteArray(c.m_markdown ? EXAMPLE_MARKDOWN : EXAMPLE_TEXT));
		EXPECT_TRUE(d.isVisible());
	}

	// Cancel writes nothing
	test::TempDir dir;
	HyrMaterialCheckDialog d(duplicateOutputName(), nullptr);
	test::ModalScript dialogs({ test::cancel() });
	d.findChild<QPushButton *>("pushButtonExport")->click();
	EXPECT_EQ(dialogs.count(), 1);
	EXPECT_TRUE(entries(QString::fromStdString(dir.path())).isEmpty());
}


TEST(HyrMaterialCheckDialog, AnAppendedSuffixThatHitsAFileAsksFirst) {
	test::SettingsScope settings;
	test::TempDir dir;
	const QString folder = QString::fromStdString(dir.path());
	const QString target = folder + "/report.md";
	// The user types "report", which does not exist, so the file dialog has no reason to ask. Only
	// the appended suffix leads to this file, and the export has to ask by itself.
	ASSERT_TRUE(test::writeText(target, "old report\n"));
	HyrMaterialCheckDialog d(duplicateOutputName(), nullptr);
	QPushButton * exportButton = d.findChild<QPushButton *>("pushButtonExport");
	{
		// After No the export ends: two windows in all, no second file dialog, and the old content
		// stays.
		test::ModalScript dialogs({ saveAs(MARKDOWN_FILTER, folder + "/report"), test::click(QMessageBox::No) });
		exportButton->click();
		EXPECT_EQ(dialogs.classes(), "QFileDialog, QMessageBox");
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Export project check results");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "The file '" + target + "' exists already. Overwrite?");
		EXPECT_EQ(test::fileBytes(target), QByteArray("old report\n"));
	}
	{
		test::ModalScript dialogs({ saveAs(MARKDOWN_FILTER, folder + "/report"), test::click(QMessageBox::Yes) });
		exportButton->click();
		EXPECT_EQ(dialogs.classes(), "QFileDialog, QMessageBox");
		EXPECT_EQ(test::fileBytes(target), QByteArray(EXAMPLE_MARKDOWN));
	}
	// Neither a file named "report" nor a temporary one may remain after the two exports.
	EXPECT_EQ(entries(folder), QStringList("report.md"));
}


TEST(HyrMaterialCheckDialog, AFailedWriteWarnsAndKeepsTheOldFile) {
	test::SettingsScope settings;
	test::TempDir dir;
	const QString folder = QString::fromStdString(dir.path());
	HyrMaterialCheckDialog d(duplicateOutputName(), nullptr);
	d.show();
	QPushButton * exportButton = d.findChild<QPushButton *>("pushButtonExport");

	// a read-only folder (root may write there anyway)
	const QString locked = folder + "/locked";
	ASSERT_TRUE(QDir().mkdir(locked));
	// Written before the folder is locked, because afterwards no new file can be created in it.
	ASSERT_TRUE(test::writeText(locked + "/report.md", "old report\n"));
	::chmod(QFile::encodeName(locked).constData(), 0555);
	// Only the folder loses its write permission, not report.md, so writing into that file
	// directly would succeed. The expected failure holds the export to creating a new file beside
	// it, which leaves the old one whole.
	if (::geteuid() != 0) {
		test::ModalScript dialogs({ saveAs(MARKDOWN_FILTER, locked + "/report"), test::click(QMessageBox::Yes),
									test::click(QMessageBox::Ok) });
		exportButton->click();
		EXPECT_EQ(dialogs.classes(), "QFileDialog, QMessageBox, QMessageBox");
		ASSERT_EQ(dialogs.count(), 3);
		EXPECT_EQ(dialogs.m_seen[2].m_title, "");
		EXPECT_EQ(dialogs.m_seen[2].m_text, "The project check results could not be written to '" + locked + "/report.md'.");
		EXPECT_TRUE(d.isVisible());
	}
	::chmod(QFile::encodeName(locked).constData(), 0755);
	EXPECT_EQ(test::fileBytes(locked + "/report.md"), QByteArray("old report\n"));
	EXPECT_EQ(entries(locked), QStringList("report.md"));

	// a write that stops half-way (a full disk; here a file size limit, which binds root too)
	const QString target = folder + "/full.txt";
	ASSERT_TRUE(test::writeText(target, "old report\n"));
	struct rlimit previous;
	ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
	// Exceeding the size limit raises SIGXFSZ, whose default action ends the process. Ignored, it
	// lets the write fail with an error the export can report.
	void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
	test::ModalScript dialogs({ [&](QWidget * w) {
			// the limit only while the export writes: the file dialog answered, before its return
			struct rlimit small = previous;
			// Only the soft limit is lowered, so it can be raised again without privileges. 16
			// bytes cut the export inside its title line, which alone takes 30 bytes.
			small.rlim_cur = 16;
			::setrlimit(RLIMIT_FSIZE, &small);
			// saveAs only builds the step; the second pair of parentheses runs it now, with the
			// limit in force.
			saveAs(TEXT_FILTER, folder + "/full")(w);
		}, test::click(QMessageBox::Yes), test::click(QMessageBox::Ok) });
	exportButton->click();
	::setrlimit(RLIMIT_FSIZE, &previous);
	// Restored after the limit: in the other order, a write in between could still end the
	// process.
	std::signal(SIGXFSZ, previousHandler);
	EXPECT_EQ(dialogs.classes(), "QFileDialog, QMessageBox, QMessageBox");
	ASSERT_EQ(dialogs.count(), 3);
	EXPECT_EQ(dialogs.m_seen[2].m_title, "");
	EXPECT_EQ(dialogs.m_seen[2].m_text, "The project check results could not be written to '" + target + "'.");
	EXPECT_EQ(test::fileBytes(target), QByteArray("old report\n"));
	// The folder "locked" is left from the first part; beyond it and the old file, no half-written
	// file may remain.
	EXPECT_EQ(entries(folder), QStringList({ "full.txt", "locked" }));
}


TEST(HyrMaterialCheckDialog, DialogWordsFollowTheTranslator) {
	test::SettingsScope settings;
	class DialogTranslator : public QTranslator {
	public:
		// A QTranslator without a loaded file reports itself as empty; this one answers from code
		// and has to count as filled.
		bool isEmpty() const override { return false; }
		QString translate(const char * context, const char * sourceText, const char *, int) const override {
			const std::string key = std::string(context) + "|" + sourceText;
			if (key == "HyrMaterialCheckDialog|Outputs") return "Ausgaben";
			if (key == "HyrMaterialCheckDialog|Possible consequence") return QString::fromUtf8("Mögliche Folge");
			// The pattern that joins label and text is translatable too, which is why " - "
			// replaces the colon in the expected tree.
			if (key == "HyrMaterialCheckDialog|%1: %2") return "%1 - %2";
			if (key == "HyrMaterialCheckDialog|Hygrion project check results") return QString::fromUtf8("Ergebnisse der Projektprüfung");
			if (key == "HyrMaterialCheckTexts|Error") return "Fehler";
			// the check's words are no dialog words
			if (key == "HyrMaterialCheckDialog|Error") return "falsch";
			// A null string means "no translation", so the source text is used; "Recommendation"
			// stays English for this reason.
			return QString();
		}
	} translator;
	// Installed before the dialog is built, so that words looked up in its constructor are
	// translated as well.
	QCoreApplication::installTranslator(&translator);
	HyrMaterialCheckDialog d(duplicateOutputName(), nullptr);
	DialogParts p(d);
	const std::string tree = treeText(p.m_tree);
	// Taken while the translator is still installed, in case words are looked up during the call.
	// The checks follow after its removal.
	const QString markdown = d.resultsText(true);
	QCoreApplication::removeTranslator(&translator);
	EXPECT_EQ(tree, "Ausgaben\n"
					"  Temperature profile\n"
					"    Output file name 'Temperature profile' is used more than once. {#C00000} [+]\n"
					"      M\xc3\xb6gliche Folge - Multiple output definitions would write to the same file. {#666666}\n"
					"      Recommendation - Assign a unique name to every output file. {#666666}\n");
	EXPECT_TRUE(markdown.startsWith(QString::fromUtf8("# Ergebnisse der Projektprüfung\n\n## Ausgaben\n\n")));
	// "Error" has an answer in two contexts; "falsch" here would mean that the severity was looked
	// up among the dialog's own words.
	EXPECT_TRUE(markdown.contains("- **Fehler:** Output file name")) << markdown.toStdString();
}


TEST(HyrMaterialCheckDialog, ExportStartsInTheGivenFolderWithTheProposedName) {
	test::SettingsScope settings;
	test::TempDir dir;
	const QString folder = QString::fromStdString(dir.path());
	HyrMaterialCheckDialog d(duplicateOutputName(), nullptr);
	d.setExportDirectory(folder);
	QString startFolder;
	QString proposed;
	test::ModalScript dialogs({ [&](QWidget * w) {
		QFileDialog * fd = qobject_cast<QFileDialog *>(w);
		// ASSERT leaves only this lambda, not the test; the comparisons after the click then fail
		// on the empty strings.
		ASSERT_NE(fd, nullptr);
		startFolder = fd->directory().absolutePath();
		// "fileNameEdit" is the name inside Qt's own file dialog, so this needs that dialog and
		// not the platform's native one. Without the field the proposal stays empty and its check
		// fails.
		QLineEdit * name = fd->findChild<QLineEdit *>("fileNameEdit");
		proposed = name != nullptr ? name->text() : QString();
		// a bare name goes into the folder shown
		saveAs(TEXT_FILTER, "plain")(w);
	} });
	d.findChild<QPushButton *>("pushButtonExport")->click();
	// Folder and proposed name were read before saveAs typed over the field, so they show what the
	// dialog offered at the start.
	EXPECT_EQ(startFolder, QDir(folder).absolutePath());
	EXPECT_EQ(proposed, "project-check-results.md");
	// "plain" was typed without a folder or suffix: the folder comes from setExportDirectory, and
	// ".txt" from the text filter, not from the proposed ".md" name.
	EXPECT_EQ(test::fileBytes(folder + "/plain.txt"), QByteArray(EXAMPLE_TEXT));
}

#include <string>
#include <vector>

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>

#include "BasicPropertiesTableItemDelegate.h"
#include "MaterialEditorFixture.h"

namespace {

typedef MM::Material M;

/*! RHO, CE and the moisture parameters; AW removable, RHO never. */
MM::Material tableMaterial() {
	return test::materialFromSections("[IDENTIFICATION]\n  NAME = en: Delegate material\n"
		"\n[STORAGE_BASE_PARAMETERS]\n  RHO = 0.123456789 kg/m3\n  THETA_POR = 0.4 m3/m3\n  THETA_EFF = 0.35 m3/m3\n"
		"\n[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA = 0.5 W/mK\n  AW = 0.1 kg/m2s05\n  MEW = 10 -\n  SD = 0.2 m\n");
}

const QString RHO_LABEL = QString(QChar(0x03C1)) + " - ";

} // namespace

namespace test {

/*! Entries typed into the value cells through the table's delegate, as the view hands them over. */
class TableEditingTest : public MaterialEditorTest {
protected:
	/*! Opens the delegate's editor on the cell, types the text and commits it; returns the
		editor's class name.
	*/
	std::string enter(int row, int column, const QString & text, bool runEvents = true) {
		QAbstractItemDelegate * delegate = table()->itemDelegate();
		const QModelIndex index = table()->model()->index(row, column);
		QStyleOptionViewItem option;
		option.rect = table()->visualRect(index);
		QWidget * editor = delegate->createEditor(table()->viewport(), option, index);
		if (editor == nullptr)
			return std::string();
		const std::string className = editor->metaObject()->className();
		delegate->setEditorData(editor, index);
		if (QLineEdit * line = qobject_cast<QLineEdit *>(editor))
			line->setText(text);
		delegate->setModelData(editor, table()->model(), index);
		delete editor;
		// the change runs after the view closed the editor
		if (runEvents)
			QCoreApplication::processEvents();
		return className;
	}
	QString cell(int row) { return table()->item(row, 1)->text(); }
};

} // namespace test

using test::TableEditingTest;


TEST_F(TableEditingTest, TheValueColumnAcceptsNumbersAboveZeroAndBelow1e35) {
	load(tableMaterial());
	ASSERT_NE(dynamic_cast<BasicPropertiesTableItemDelegate *>(table()->itemDelegate()), nullptr);
	const int rho = rowOf(RHO_LABEL);
	ASSERT_GE(rho, 0);
	struct Case {
		const char *	m_text;
		bool			m_accepted;
		double			m_value;
	};
	const std::vector<Case> cases = {
		{ "0", false, 0 }, { "-5", false, 0 }, { "1e35", false, 0 }, { "abc", false, 0 }, { "nan", false, 0 },
		{ "9.9e34", true, 9.9e34 }, { "1e-30", true, 1e-30 }, { " 1500 ", true, 1500 }
	};
	for (const Case & c : cases) {
		load(tableMaterial());
		const std::string before = m_widget.material().toString(0, false);
		EXPECT_EQ(enter(rho, 1, c.m_text), "QtVela::ValidatingLineEdit") << c.m_text;
		if (c.m_accepted) {
			EXPECT_EQ(m_widget.basicParameterValue(0, M::RHO), c.m_value) << c.m_text;
			EXPECT_EQ(cell(rowOf(RHO_LABEL)), QString("%L1").arg(c.m_value, 0, 'g', 6)) << c.m_text;
		}
		else {
			EXPECT_EQ(m_widget.material().toString(0, false), before) << c.m_text;
			// the stored value again, six significant digits, not localised
			EXPECT_EQ(cell(rho), "0.123457") << c.m_text;
		}
	}
	EXPECT_TRUE(prompts().empty());
}


TEST_F(TableEditingTest, EmptiedCells) {
	load(tableMaterial());
	// a removable value goes, and the check runs (the Check button gets its style anew)
	QPushButton * check = child<QPushButton>("pushButtonCheck");
	check->setStyleSheet("QPushButton {color: #123456;}");
	const int aw = rowOf("Aw - ");
	ASSERT_GE(aw, 0);
	ASSERT_TRUE(m_widget.isBasicParameterRemovable(1, M::AW));
	enter(aw, 1, "");
	EXPECT_EQ(m_widget.basicParameterValue(1, M::AW), -1);
	EXPECT_EQ(rowOf("Aw - "), -1);
	EXPECT_NE(check->styleSheet(), "QPushButton {color: #123456;}");

	// a value that may not be removed comes back, six significant digits
	const int rho = rowOf(RHO_LABEL);
	enter(rho, 1, "  ");
	EXPECT_EQ(m_widget.basicParameterValue(0, M::RHO), 0.123456789);
	EXPECT_EQ(cell(rho), "0.123457");

	// a refused entry in the row of a parameter without value shows "-" again
	checkBox("checkBoxShowAllBasicParameter")->setChecked(true);
	const int ce = rowOf("cp - ");
	ASSERT_EQ(cell(ce), "-");
	enter(ce, 1, "abc");
	EXPECT_EQ(cell(ce), "-");
	enter(ce, 1, "");
	EXPECT_EQ(cell(ce), "-");
	EXPECT_EQ(m_widget.basicParameterValue(0, M::CE), -1);
}


// After an entry the table is built anew: every value cell shows the value of its own row's
// parameter, also where the rows moved.
TEST_F(TableEditingTest, NoCellShowsTheTextOfAnotherRowAfterARebuild) {
	load(tableMaterial());
	auto expectRowsShowTheirParameters = [this](const char * step) {
		for (int r = 0; r < table()->rowCount(); ++r) {
			const QTableWidgetItem * value = table()->item(r, 1);
			const int index = value->data(Qt::UserRole).toInt();
			const int group = value->data(Qt::UserRole + 1).toInt();
			const double v = m_widget.basicParameterValue(group, index);
			const QString expected = v == -1 ? QString("-") : QString("%L1").arg(v, 0, 'g', 6);
			EXPECT_EQ(value->text(), expected) << step << ", row " << r;
		}
	};
	// removing AW moves MEW and SD up by one row
	const int aw = rowOf("Aw - ");
	enter(aw, 1, "");
	expectRowsShowTheirParameters("after removing AW");
	EXPECT_TRUE(table()->item(aw, 0)->text().startsWith(QString(QChar(0x03BC)) + " - "));

	// a new value with a question about the functions
	answer({ false });
	enter(rowOf(QString(QChar(0x03BC)) + " - "), 1, "12");
	expectRowsShowTheirParameters("after a new MEW");
	EXPECT_EQ(m_widget.basicParameterValue(1, M::MEW), 12);

	// a refused porosity below THETA_EFF: the old value
	const int porosity = rowOf(QString(QChar(0x0398)) + "por - ");
	enter(porosity, 1, "0.1");
	expectRowsShowTheirParameters("after a refused porosity");
	EXPECT_EQ(cell(porosity), "0.4");
}


TEST_F(TableEditingTest, OtherColumnsKeepTheDefaultEditors) {
	load(tableMaterial());
	const std::string before = m_widget.material().toString(0, false);
	const std::string editor = enter(0, 2, "g/m3");
	EXPECT_NE(editor, "QtVela::ValidatingLineEdit");
	EXPECT_EQ(table()->item(0, 2)->text(), "g/m3");
	EXPECT_EQ(m_widget.material().toString(0, false), before);
}


// A value committed right before the material is stored (Ok while the cell is being edited)
// reaches the stored material.
TEST_F(TableEditingTest, StoringTakesAValueThatIsStillWaiting) {
	load(tableMaterial());
	enter(rowOf(RHO_LABEL), 1, "1500", false);
	EXPECT_EQ(m_widget.basicParameterValue(0, M::RHO), 0.123456789);
	m_widget.updateMaterial();
	EXPECT_EQ(m_widget.basicParameterValue(0, M::RHO), 1500);
	EXPECT_EQ(cell(rowOf(RHO_LABEL)), "1500");
}

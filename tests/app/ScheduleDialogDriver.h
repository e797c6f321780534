#ifndef ScheduleDialogDriverH
#define ScheduleDialogDriverH

#include <functional>
#include <string>
#include <vector>

#include <QFont>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include <HYGRION_Interval.h>
#include <HYGRION_KeywordList.h>

#include "AppTestSupport.h"
#include "HyrScheduleEditDialog.h"

namespace test {

/*! An interval from texts such as "2 d"; a null text leaves that parameter unset (also the
	start).
*/
inline HYGRION::Interval interval(const char * start, const char * duration, const char * end,
								  const char * step = nullptr)
{
	HYGRION::Interval result;
	const char * texts[HYGRION::Interval::NUM_P];
	texts[HYGRION::Interval::P_START] = start;
	texts[HYGRION::Interval::P_DURATION] = duration;
	texts[HYGRION::Interval::P_END] = end;
	texts[HYGRION::Interval::P_STEPSIZE] = step;
	for (int i = 0; i < HYGRION::Interval::NUM_P; ++i) {
		result.m_para[i].clear();
		if (texts[i] != nullptr) {
			EXPECT_TRUE(result.m_para[i].set(HYGRION::KeywordList::Keyword("Interval::para_t", i), std::string(texts[i])));
		}
	}
	return result;
}

/*! The interval table or the computed table of the dialog. */
inline QTableWidget * intervalTable(QWidget * dialog) { return dialog->findChild<QTableWidget *>("tableWidget"); }
inline QTableWidget * computedTable(QWidget * dialog) { return dialog->findChild<QTableWidget *>("tableWidgetCalculated"); }

/*! A table as text: per column the cell texts from top to bottom joined by " | ", columns
	joined by " || ". Derived cells (grey italics) are marked by a leading "~". Columns without
	any cell (computed columns that do not pass the checks) are left out.
*/
inline QString tableText(const QTableWidget * table) {
	QStringList columns;
	for (int c = 0; c < table->columnCount(); ++c) {
		QStringList cells;
		bool any = false;
		for (int r = 0; r < table->rowCount(); ++r) {
			const QTableWidgetItem * item = table->item(r, c);
			if (item == nullptr) {
				cells << QString();
				continue;
			}
			any = true;
			const bool derived = item->font().italic() && item->foreground().color() == QColor(0xa0, 0xa0, 0xa4);
			cells << (derived ? "~" : "") + item->text();
		}
		if (any)
			columns << cells.join(" | ");
	}
	return columns.join(" || ");
}

/*! What one showing of the interval dialog gave. */
struct DialogRun {
	/*! The result of the edit call. */
	bool				m_accepted = false;
	/*! Both tables as tableText() shows them, read when the dialog opened and after the edits. */
	QString				m_opened;
	QString				m_computedOpened;
	QString				m_computed;
	/*! The message boxes shown after OK (titles and texts). */
	std::vector<ModalScript::Seen>	m_boxes;
	/*! The current cell of the interval table after a refused OK, as "row,column". */
	QString				m_currentCell;
};

/*! Runs 'open' (a call of editSchedule() or editOutputGrid() on 'dialog'); while the dialog
	shows, 'edit' acts as the user, then OK is pressed (or Cancel when 'ok' is false). A refused
	OK is cancelled after its message box was closed.
*/
inline DialogRun runScheduleDialog(HyrScheduleEditDialog & dialog, const std::function<bool()> & open,
								   const std::function<void(HyrScheduleEditDialog &)> & edit, bool ok = true)
{
	DialogRun run;
	ModalScript script({ [&](QWidget * w) {
		if (w != &dialog) {
			ADD_FAILURE() << "unexpected window " << describeModal(w);
			closeModal(w);
			return;
		}
		run.m_opened = tableText(intervalTable(&dialog));
		run.m_computedOpened = tableText(computedTable(&dialog));
		if (edit)
			edit(dialog);
		run.m_computed = tableText(computedTable(&dialog));
		if (ok)
			dialog.accept();
		if (dialog.isVisible()) {
			const QTableWidget * table = intervalTable(&dialog);
			run.m_currentCell = QString("%1,%2").arg(table->currentRow()).arg(table->currentColumn());
			dialog.reject();
		}
	} });
	run.m_accepted = open();
	EXPECT_GE(script.count(), 1);
	run.m_boxes.assign(script.m_seen.begin() + (script.m_seen.empty() ? 0 : 1), script.m_seen.end());
	return run;
}

/*! Types 'text' into a cell of the interval table, as the table's editor does. */
inline void typeCell(HyrScheduleEditDialog & dialog, int row, int column, const QString & text) {
	QTableWidgetItem * item = intervalTable(&dialog)->item(row, column);
	ASSERT_NE(item, nullptr) << row << "," << column;
	item->setText(text);
}

} // namespace test

#endif // ScheduleDialogDriverH

/*
 * Sets the defaults of the report settings and moves some of them to and from one QSettings group.
 * Reading replaces frame ids, page number switch, font and footer switch; the other fields keep
 * their values.
 */
#include "QtVela_ReportSettingsBase.h"

#include <QSettings>
#include <QStringList>
#include <QTextDocument>

#include "QtVela_SettingsNumbers.h"

namespace QtVela {

namespace {
const char * const GROUP = "ReportSettings";
}

ReportSettingsBase::ReportSettingsBase() :
	m_frameIds{0, 1},
	m_showPageNumbers(true),
	m_fontFamily("SansSerif"),
	m_defaultInt1(8),
	m_defaultInt2(1),
	m_defaultDouble1(1.5),
	m_headerFooterLineWidth(0.7),
	m_skipFooterOnFirstPage(true)
{
	m_font = QTextDocument().defaultFont();
	m_font.setFamily(m_fontFamily);
	m_font.setPointSize(8);
}


void ReportSettingsBase::readSettings(QSettings & settings) {
	settings.beginGroup(GROUP);
	m_frameIds.clear();
	// The ids are stored as text such as "0 1 ", whose last space would give an empty part. A
	// missing entry leaves no frame active.
	const QStringList parts = settings.value("ActivatedFrames").toString().split(' ', Qt::SkipEmptyParts);
	for (const QString & part : parts) {
		int id = 0;
		if (settingWordInt(settings, "ActivatedFrames", part, id))
			m_frameIds.insert(id);
	}
	m_showPageNumbers = settings.value("CurrentPageNumbersVisible", false).toBool();
	m_font = settings.value("ReportFont", QFont()).value<QFont>();
	m_skipFooterOnFirstPage = settings.value("SkipFooterOnFirstPage", false).toBool();
	// Closes the group again, or the caller's next keys would land inside it.
	settings.endGroup();
}


void ReportSettingsBase::writeSettings(QSettings & settings) const {
	settings.beginGroup(GROUP);
	QString ids;
	for (int id : m_frameIds)
		ids += QString::number(id) + ' ';
	settings.setValue("ActivatedFrames", ids);
	settings.setValue("CurrentPageNumbersVisible", m_showPageNumbers);
	settings.setValue("ReportFont", m_font);
	settings.setValue("SkipFooterOnFirstPage", m_skipFooterOnFirstPage);
	settings.endGroup();
}

} // namespace QtVela

#ifndef QtVela_ReportSettingsBaseH
#define QtVela_ReportSettingsBaseH

#include <set>

#include <QFont>
#include <QString>

#include "QtVela_Export.h"

class QSettings;

namespace QtVela {

/*! The part of a report's configuration that the report engine needs and that survives between
	program runs: the visible frames (by frame id: 0 page header, 1 page footer, 2 upward the
	program's own frame kinds), page numbers, the report font, the width of the header and footer
	rules and whether the first page goes without header and footer.

	Stored in the group "ReportSettings" of the program's settings store. Programs derive from it,
	call the base versions of readSettings()/writeSettings() first and store their own options in a
	group of their own.
*/
class QTVELA_EXPORT ReportSettingsBase {
public:
	/*! Header and footer shown, page numbers on, "SansSerif" at 8 points, rules 0.7 wide, first
		page without header and footer.
	*/
	ReportSettingsBase();
	virtual ~ReportSettingsBase() = default;

	/*! Reads the group "ReportSettings"; a missing key gives an empty frame set, false flags and a
		default font (the constructor's defaults are not kept).
	*/
	virtual void readSettings(QSettings & settings);
	/*! Writes the group "ReportSettings". */
	virtual void writeSettings(QSettings & settings) const;
	/*! Number of frame kinds the program knows; 0 here (a report then shows every frame). */
	virtual int frameTypeNumber() const { return 0; }

	/*! True when the frame id is activated. */
	bool hasFrameId(int id) const { return m_frameIds.count(id) > 0; }

	/*! Ids of the frames the user wants to see. */
	std::set<int>	m_frameIds;
	/*! Page numbers printed. */
	bool			m_showPageNumbers;
	/*! Family of the report's text metrics (not stored). */
	QString			m_fontFamily;
	/*! Font the report's document is printed with. */
	QFont			m_font;
	/*! Defaults kept for the program's report settings (not stored, not used here). */
	int				m_defaultInt1;
	int				m_defaultInt2;
	double			m_defaultDouble1;
	/*! Width of the rule below the page header and above the page footer (not stored). */
	double			m_headerFooterLineWidth;
	/*! The first page is printed without header and without footer. */
	bool			m_skipFooterOnFirstPage;
};

} // namespace QtVela

#endif // QtVela_ReportSettingsBaseH

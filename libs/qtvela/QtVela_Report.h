#ifndef QtVela_ReportH
#define QtVela_ReportH

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QFont>
#include <QMarginsF>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QTextDocument>

#include <KOR_NotificationHandler.h>

#include "QtVela_Export.h"
#include "QtVela_FooterFrame.h"
#include "QtVela_HeaderFrame.h"
#include "QtVela_SemanticDocument.h"
#include "QtVela_TextProperties.h"

class QPainter;
class QPaintDevice;
class QPrinter;

namespace QtVela {

class ReportFrameBase;
class ReportSettingsBase;

/*! Data object handed to a report; programs derive from it (ReportData1). */
class QTVELA_EXPORT ReportData {
public:
	virtual ~ReportData();
};

/*! Report data that points to the caller's data object (not owned). */
template <typename T>
class ReportData1 : public ReportData {
public:
	explicit ReportData1(T * data = nullptr) : m_1(data) {}
	T *	m_1;
};

/*! Progress receiver of Report::print(): notify(double) gets the fraction of the pages printed. */
class QTVELA_EXPORT Notification : public KOR::NotificationHandler {
};

/*! A printable report: frames registered under frame kinds (0 page header, 1 page footer, 2 upward
	the program's kinds) are stacked from top to bottom on the pages between the header and the
	footer; frames that do not fit into the rest of a page are split into page parts where their
	items allow it. Lengths are device pixels of the paint device of the last layout. GUI thread
	only.
*/
class QTVELA_EXPORT Report : public QObject {
	Q_OBJECT
public:
	/*! One placed frame or frame part of the last layout. */
	struct FrameInfo {
		/*! Rectangle on its page (full page width). */
		QRect				rect;
		/*! 1-based page; 0 while not placed (hidden frames). */
		int					page = 0;
		ReportFrameBase *	frame = nullptr;
		int					frameKind = 0;
	};

	/*! 'settings' must outlive the report; 'fontSize' in points. */
	Report(ReportSettingsBase * settings, int fontSize);
	~Report() override;

	/*! Hands the report its data object (not owned here); a derived report rebuilds its frames. */
	virtual void setReportData(ReportData * data) = 0;
	/*! Lays out for the printer and prints the printer's page range (all pages without range).
		Returns false (after a critical message box) when the painter or a new page could not be
		started or the painter could not be finished: the output is then incomplete.
	*/
	virtual bool print(QPrinter * printer, QFont font, Notification * notification);
	/*! The report owns the frame from now on; it is hidden unless the settings hold its kind. */
	virtual void registerFrame(ReportFrameBase * newFrame, int frameKind);
	/*! Builds the frame list: cleanFrameList() first, then the frames in page order. */
	virtual void initFrames() = 0;
	/*! The layout for 'device' with the current page geometry. */
	virtual void updateFrames(QPaintDevice * device);
	/*! Visibility of a frame whose kind is registered more than once; true here. */
	virtual bool hasSpecialVisibility(ReportFrameBase * frame, int frameKind, bool visible);

	void cleanFrameList();

	void setDocumentFont(const QFont & font);
	void setHeaderFooterData(const QString & headerText, const QString & footerText,
							 const QString & headerRightText, const QPixmap & logo);

	void setHeaderVisible(bool visible) { m_header.setHidden(!visible); }
	void setFooterVisible(bool visible) { m_footer.setHidden(!visible); }
	bool headerVisible() const { return !m_header.isHidden(); }
	bool footerVisible() const { return !m_footer.isHidden(); }
	void setShowPageNumbers(bool show) { m_showPageNumbers = show; }
	bool showPageNumbers() const { return m_showPageNumbers; }
	void setFrameVisibility(ReportFrameBase * frame, bool visible);
	void setFrameVisibility(const std::set<int> & frameKinds, bool visible);
	void setFramesVisibility(int frameKind);
	/*! Header, footer, page numbers and frames from the settings. */
	void updateVisibility();

	std::set<int> frameKinds() const;
	std::vector<ReportFrameBase *> framesbyType(int frameKind);
	std::vector<ReportFrameBase *> frameByKind(int frameKind) const;
	size_t currentFrameIndex() const;
	int framePage(size_t index) const;
	int frameKindPage(int frameKind) const;
	const std::vector<FrameInfo> & frameInfos() const { return m_frameInfos; }
	bool drawItemRect() const { return m_drawItemRect; }

	void setupPageGeometry(QPrinter * printer);
	/*! Page size from the device's metrics, no margins. */
	void setupDeviceGeometry(QPaintDevice * device);
	void setCurrentFrameInfo(FrameInfo & info, QRect & currentRect, int page);
	void paintPage(QPainter * painter, unsigned page);
	/*! Lays out for any device (its full size, no margins) and paints one page; false with a
		critical message box when painting cannot start.
	*/
	bool printPage(QPaintDevice * device, unsigned page, QFont font);
	/*! Rebuilds the frames, lays them out for 'device' (not null) and collects the content. */
	SemanticDocument semanticDocument(QPaintDevice * device, QFont font);
	void setDrawItemRect(bool on);
	/*! The layout log file; empty: no log. */
	void setLogfile(const std::string & fileName);

	// geometry of the last layout
	double pixelsPerMM() const { return m_pixelsPerMM; }
	QSize pageSize() const { return m_pageSize; }
	const QMarginsF & pageMargins() const { return m_pageMargins; }
	int pageCount() const { return m_pageCount; }
	QRect headerRect() const { return m_headerRect; }
	QRect footerRect() const { return m_footerRect; }
	const TextProperties & textProperties() const { return m_textProperties; }
	ReportSettingsBase * settings() const { return m_settings; }
	QTextDocument * textDocument() const { return m_textDocument; }
	HeaderFrame & header() { return m_header; }
	FooterFrame & footer() { return m_footer; }

signals:
	void progress(size_t position);

protected:

	/*! Owns the text document; declared first so that it goes last, after everything using it. */
	std::unique_ptr<QTextDocument>						m_ownedTextDocument;
	QTextDocument *										m_textDocument;
	ReportSettingsBase *								m_settings;
	ReportData *										m_reportData;
	TextProperties										m_textProperties;
	double												m_pixelsPerMM;
	QSize												m_pageSize;
	QMarginsF											m_pageMargins;
	int													m_pageCount;
	bool												m_showPageNumbers;
	HeaderFrame											m_header;
	FooterFrame											m_footer;
	std::vector<FrameInfo>								m_frameInfos;
	QRect												m_headerRect;
	QRect												m_footerRect;
	std::vector<std::pair<int, ReportFrameBase *>>		m_frames;
	std::string											m_logfile;
	bool												m_drawItemRect;
};

} // namespace QtVela

#endif // QtVela_ReportH

/*
 * Stacks the registered frames on pages between header and footer and paints them, or collects
 * their content as a semantic document. Each output run first sets the paint device, font and page
 * geometry, then updateFrames() turns m_frames into m_frameInfos, the placed entries with page and
 * rectangle, which paintPage() and semanticDocument() read. The geometry has to be set before the
 * layout and the layout done before painting, because each step reads the members the previous one
 * filled. A new layout replaces the placement of the last one.
 */
#include "QtVela_Report.h"

#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextOption>

#include "QtVela_Assert.h"
#include "QtVela_Logger.h"
#include "QtVela_ReportFrameBase.h"
#include "QtVela_ReportSettingsBase.h"

namespace QtVela {

ReportData::~ReportData() = default;


// defaultTextOption() returns a copy, so the changed option has to be set back. WordWrap breaks
// lines at word boundaries only.
static QTextDocument * newReportDocument() {
	QTextDocument * document = new QTextDocument;
	QTextOption option = document->defaultTextOption();
	option.setWrapMode(QTextOption::WordWrap);
	document->setDefaultTextOption(option);
	return document;
}


// The comma expression checks 'settings' before the font family is read from it. The text document
// comes first because the text properties, header and footer all receive its pointer.
Report::Report(ReportSettingsBase * settings, int fontSize) :
	m_ownedTextDocument(newReportDocument()),
	m_textDocument(m_ownedTextDocument.get()),
	m_settings(settings),
	m_reportData(nullptr),
	m_textProperties((QTVELA_ASSERT(settings != nullptr), settings->m_fontFamily), fontSize, m_textDocument,
					 nullptr, TextProperties::LineHeight),
	m_pixelsPerMM(1.0),
	m_pageSize(-1, -1),
	m_pageMargins(0, 0, 0, 0),
	m_pageCount(0),
	m_showPageNumbers(false),
	m_header(this, m_textDocument),
	m_footer(this, m_textDocument),
	m_drawItemRect(false)
{
}


// The frames are deleted in the body, while the text document still exists; members go only after
// it.
Report::~Report() {
	cleanFrameList();
	delete m_reportData;
}


// frames

void Report::registerFrame(ReportFrameBase * newFrame, int frameKind) {
	QTVELA_ASSERT(newFrame != nullptr);
	newFrame->setHidden(!m_settings->hasFrameId(frameKind));
	// Passes on the current flag, so a frame registered after setDrawItemRect() draws like the
	// others.
	newFrame->setDrawItemRect(m_drawItemRect);
	m_frames.emplace_back(frameKind, newFrame);
}


// Deletes the registered frames. The placed entries hold plain pointers to them, so both lists are
// emptied together; pointers a caller got from frameByKind() or frameInfos() are invalid
// afterwards.
void Report::cleanFrameList() {
	for (std::pair<int, ReportFrameBase *> & entry : m_frames)
		delete entry.second;
	m_frames.clear();
	m_frameInfos.clear();
}


void Report::setDocumentFont(const QFont & font) {
	m_textDocument->setDefaultFont(font);
}


void Report::setHeaderFooterData(const QString & headerText, const QString & footerText,
								 const QString & headerRightText, const QPixmap & logo) {
	m_header.setHeaderData(headerRightText, headerText, logo);
	m_footer.setFooterData(footerText);
}


// visibility

void Report::setFrameVisibility(ReportFrameBase * frame, bool visible) {
	for (std::pair<int, ReportFrameBase *> & entry : m_frames) {
		if (entry.second == frame)
			entry.second->setHidden(!visible);
	}
}


void Report::setFrameVisibility(const std::set<int> & frameKinds, bool visible) {
	for (std::pair<int, ReportFrameBase *> & entry : m_frames) {
		if (frameKinds.count(entry.first) > 0)
			entry.second->setHidden(!visible);
	}
}


// A kind with a single frame follows the settings. With several frames hasSpecialVisibility()
// decides for each one; it gets the setting as 'visible' and may disregard it, as the version here
// does.
void Report::setFramesVisibility(int frameKind) {
	const bool visible = m_settings->hasFrameId(frameKind);
	std::vector<ReportFrameBase *> frames = framesbyType(frameKind);
	if (frames.size() == 1) {
		frames.front()->setHidden(!visible);
	}
	else {
		for (ReportFrameBase * frame : frames)
			frame->setHidden(!hasSpecialVisibility(frame, frameKind, visible));
	}
}


bool Report::hasSpecialVisibility(ReportFrameBase *, int, bool) {
	return true;
}


// Overwrites what the single setters chose before, and print() calls it, so a visibility set by
// hand does not survive into a print.
void Report::updateVisibility() {
	setHeaderVisible(m_settings->hasFrameId(0));
	setFooterVisible(m_settings->hasFrameId(1));
	m_showPageNumbers = m_settings->m_showPageNumbers;
	const int n = m_settings->frameTypeNumber();
	// Without frame types in the settings there is nothing to choose from, so every frame shows.
	if (n < 1) {
		for (std::pair<int, ReportFrameBase *> & entry : m_frames)
			entry.second->setHidden(false);
		return;
	}
	// Kinds 0 and 1 are header and footer, so n types occupy 2 to n + 1: with n = 3 the kinds 2, 3
	// and 4.
	for (int kind = 2; kind <= n + 1; ++kind)
		setFramesVisibility(kind);
}


// queries

std::set<int> Report::frameKinds() const {
	std::set<int> kinds;
	for (const std::pair<int, ReportFrameBase *> & entry : m_frames)
		kinds.insert(entry.first);
	return kinds;
}


std::vector<ReportFrameBase *> Report::framesbyType(int frameKind) {
	return frameByKind(frameKind);
}


std::vector<ReportFrameBase *> Report::frameByKind(int frameKind) const {
	std::vector<ReportFrameBase *> frames;
	for (const std::pair<int, ReportFrameBase *> & entry : m_frames) {
		if (entry.first == frameKind)
			frames.push_back(entry.second);
	}
	return frames;
}


// During updateFrames() this is the entry being laid out, since it is appended before its frame is
// updated. The result 0 also stands for an empty list.
size_t Report::currentFrameIndex() const {
	return m_frameInfos.empty() ? 0 : m_frameInfos.size() - 1;
}


// The index counts placed entries, not registered frames: each page part of a split frame has its
// own.
int Report::framePage(size_t index) const {
	return index < m_frameInfos.size() ? m_frameInfos[index].page : 0;
}


// The first entry of the kind decides, so a split frame reports the page on which it begins.
int Report::frameKindPage(int frameKind) const {
	for (const FrameInfo & info : m_frameInfos) {
		if (info.frameKind == frameKind)
			return info.page;
	}
	return 0;
}


// layout

void Report::setupPageGeometry(QPrinter * printer) {
	QPageLayout layout = printer->pageLayout();
	const int resolution = printer->resolution();
	m_pageMargins = QMarginsF(layout.marginsPixels(resolution));
	// Changes only the local copy: in standard mode the paint rectangle leaves out the margins
	// even if the printer itself is in full page mode.
	layout.setMode(QPageLayout::StandardMode);
	const QRect paintRect = layout.paintRectPixels(resolution);
	m_pageSize = QSize(paintRect.right() - paintRect.left() + 1, paintRect.bottom() - paintRect.top() + 1);
	const double widthMM = layout.paintRect(QPageLayout::Millimeter).width();
	m_pixelsPerMM = widthMM > 0 ? m_pageSize.width() / widthMM : 1.0;
}


void Report::setupDeviceGeometry(QPaintDevice * device) {
	m_pageSize = QSize(device->width(), device->height());
	m_pixelsPerMM = device->widthMM() > 0 ? static_cast<double>(device->width()) / device->widthMM() : 1.0;
	m_pageMargins = QMarginsF(0, 0, 0, 0);
}


// Takes the frame's height off the top of 'currentRect' and leaves its bottom, so the rest of the
// page shrinks. The height loses its fraction: at top 100 a frame 50.8 high gets rows 100 to 149,
// and the next one starts at 150.
void Report::setCurrentFrameInfo(FrameInfo & info, QRect & currentRect, int page) {
	const int h = static_cast<int>(info.frame->height());
	const int width = m_pageSize.width();
	info.rect = QRect(QPoint(0, currentRect.top()), QPoint(width - 1, currentRect.top() + h - 1));
	currentRect.setTop(currentRect.top() + h);
	info.page = page;
}


void Report::updateFrames(QPaintDevice * device) {
	const int W = m_pageSize.width();
	const int H = m_pageSize.height();
	m_textProperties.update(m_textDocument, device);

	if (!m_header.isHidden()) {
		m_header.update(device, W);
		m_headerRect = m_header.frameRect().toRect();
	}
	else {
		m_headerRect = QRect();
	}
	int bodyEnd = H - 1;
	if (!m_footer.isHidden()) {
		m_footer.update(device, W);
		m_footerRect = m_footer.frameRect().toRect();
		bodyEnd = H - m_footerRect.height() - 1;
	}
	else {
		// An empty rectangle (width and height 0) just below the last row.
		m_footerRect = QRect(QPoint(0, H), QPoint(-1, H - 1));
	}
	const int bodyStart = m_headerRect.isNull() ? 0 : m_headerRect.height();
	// Both ends are inclusive: with H = 1000, a header of 80 and a footer of 50 the body is rows
	// 80 to 949, 870 high.
	const int bodyHeight = bodyEnd - bodyStart + 1;
	const QRect body(QPoint(0, bodyStart), QPoint(W - 1, bodyEnd));
	QRect current = body;

	m_frameInfos.clear();
	if (m_frames.empty()) {
		// One page remains, so that header and footer still print.
		m_pageCount = 1;
		return;
	}
	int page = 1;
	for (size_t i = 0; i < m_frames.size(); ++i) {
		ReportFrameBase * frame = m_frames[i].second;
		const int kind = m_frames[i].first;
		FrameInfo info;
		info.frame = frame;
		info.frameKind = kind;
		// Appended before the hidden check: a hidden frame keeps an entry with page 0, which no
		// painted page matches. Showing it later needs a new layout.
		m_frameInfos.push_back(info);
		if (frame->isHidden())
			continue;
		frame->update(device, W);
		const double h = frame->height();
		if (frame->onNewPage()) {
			++page;
			current = body;
		}
		const int available = current.bottom() - current.top() + 1;
		if (h <= available) {
			setCurrentFrameInfo(m_frameInfos.back(), current, page);
		}
		else {
			const size_t parts = frame->numberOfSubFrames(device, available, bodyHeight);
			if (parts == 1) {
				// A frame that cannot be split moves to a fresh page, unless the current one is
				// still unused: another page would offer no more room.
				if (available != bodyHeight) {
					++page;
					current = body;
				}
				setCurrentFrameInfo(m_frameInfos.back(), current, page);
			}
			else {
				std::vector<ReportFrameBase *> subFrames = frame->subFrames(device, available, bodyHeight);
				QTVELA_ASSERT(!subFrames.empty());
				for (ReportFrameBase * part : subFrames)
					part->update(device, W);
				// The entry now points to the first part instead of the registered frame. Entries
				// are reached through back() because push_back() may move the vector's elements.
				m_frameInfos.back().frame = subFrames.front();
				if (subFrames.front()->height() > available) {
					++page;
					current = body;
				}
				setCurrentFrameInfo(m_frameInfos.back(), current, page);
				// Each further part starts a page of its own; the frame after the last part
				// continues below it.
				for (size_t p = 1; p < subFrames.size(); ++p) {
					++page;
					current = body;
					FrameInfo partInfo;
					partInfo.frame = subFrames[p];
					partInfo.frameKind = kind;
					m_frameInfos.push_back(partInfo);
					setCurrentFrameInfo(m_frameInfos.back(), current, page);
				}
			}
		}
		emit progress(i + 1);
	}
	m_pageCount = page;
}


// painting

static QRectF toRectF(const QRect & r) {
	// QRect corners are inclusive, hence the + 1: columns 0 to 99 are 100 wide.
	return QRectF(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
}


void Report::paintPage(QPainter * painter, unsigned page) {
	// Leaves out the header as well as the footer on page 1. Their space stays reserved, since the
	// layout does not know of it.
	const bool skip = m_settings->m_skipFooterOnFirstPage && page == 1;
	if (!skip) {
		if (!m_header.isHidden())
			m_header.print(painter, toRectF(m_headerRect));
		if (!m_footer.isHidden()) {
			m_footer.setPageNumber(static_cast<int>(page));
			m_footer.print(painter, toRectF(m_footerRect));
		}
	}
	const size_t n = m_frameInfos.size();
	for (size_t j = 0; j < n; ++j) {
		const FrameInfo & info = m_frameInfos[j];
		if (info.page != static_cast<int>(page) || info.frame == nullptr || info.frame->isHidden())
			continue;
		info.frame->print(painter, toRectF(info.rect));
		// Continues above the numbers of the layout: with 5 entries painting reports 6 to 10.
		// Entries on other pages are passed over, so the numbers may jump.
		emit progress(n + j + 1);
	}
}


static void showPrintError(const QString & text) {
	QMessageBox::critical(nullptr, QCoreApplication::translate("QtVela::Report", "Cannot print report."), text);
}


// Prints the frames already registered; it does not call initFrames(). The paint device is set
// before the layout so that texts are measured with the printer's metrics.
bool Report::print(QPrinter * printer, QFont font, Notification * notification) {
	updateVisibility();
	m_textDocument->documentLayout()->setPaintDevice(printer);
	setDocumentFont(font);
	setupPageGeometry(printer);
	updateFrames(printer);

	QPainter painter;
	if (!painter.begin(printer)) {
		showPrintError(QCoreApplication::translate("QtVela::Report", "Creating paint device failed."));
		return false;
	}
	// In full page mode the painter starts at the corner of the paper, while the layout counts
	// from inside the margins.
	if (printer->pageLayout().mode() == QPageLayout::FullPageMode)
		painter.translate(m_pageMargins.left(), m_pageMargins.top());
	painter.setRenderHint(QPainter::Antialiasing);
	painter.setRenderHint(QPainter::SmoothPixmapTransform);

	// A page number of 0 means that no range is set.
	const int first = printer->fromPage() > 0 ? printer->fromPage() : 1;
	const int last = printer->toPage() > 0 ? printer->toPage() : m_pageCount;
	bool ok = true;
	for (int page = first; page <= last; ++page) {
		paintPage(&painter, static_cast<unsigned>(page));
		if (notification != nullptr)
			notification->notify(static_cast<double>(page) / last);
		// begin() has opened the first page already, so a new one is requested only between pages:
		// a range of 3 to 5 asks twice.
		if (page < last && !printer->newPage()) {
			ok = false;
			break;
		}
	}
	if (!painter.end())
		ok = false;
	if (!ok)
		showPrintError(QCoreApplication::translate("QtVela::Report", "Writing the printed pages failed."));
	return ok;
}


// Does not read the visibility from the settings, unlike print(): what the frames have at the
// moment counts. The whole report is laid out even for one page.
bool Report::printPage(QPaintDevice * device, unsigned page, QFont font) {
	m_textDocument->documentLayout()->setPaintDevice(device);
	setDocumentFont(font);
	setupDeviceGeometry(device);
	updateFrames(device);
	QPainter painter;
	if (!painter.begin(device)) {
		showPrintError(QCoreApplication::translate("QtVela::Report", "Creating paint device failed."));
		return false;
	}
	paintPage(&painter, page);
	return painter.end();
}


SemanticDocument Report::semanticDocument(QPaintDevice * device, QFont font) {
	QTVELA_ASSERT(device != nullptr);
	// The frames must exist before updateVisibility(), which acts on registered ones only.
	cleanFrameList();
	initFrames();
	updateVisibility();
	m_textDocument->documentLayout()->setPaintDevice(device);
	setDocumentFont(font);

	SemanticDocument document;
	QPrinter * printer = dynamic_cast<QPrinter *>(device);
	if (printer != nullptr) {
		setupPageGeometry(printer);
		const QPageLayout layout = printer->pageLayout();
		const QRectF full = layout.fullRect(QPageLayout::Millimeter);
		document.pageWidthMm = full.width();
		document.pageHeightMm = full.height();
		const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
		document.marginLeftMm = margins.left();
		document.marginTopMm = margins.top();
		document.marginRightMm = margins.right();
		document.marginBottomMm = margins.bottom();
		document.landscape = layout.orientation() == QPageLayout::Landscape;
		document.resolutionDpi = printer->resolution();
	}
	else {
		// A device other than a printer has no page layout, so the page and margin fields keep
		// their initial values.
		setupDeviceGeometry(device);
		document.resolutionDpi = device->logicalDpiX();
	}
	updateFrames(device);

	document.font = font;
	document.defaultStyleSheet = m_textDocument->defaultStyleSheet();

	const bool skipFirst = m_settings != nullptr && m_settings->m_skipFooterOnFirstPage;
	document.header.visible = !m_header.isHidden();
	document.header.leftText = m_header.leftText();
	document.header.rightText = m_header.rightText();
	document.header.skipFooterOnFirstPage = skipFirst;
	if (!m_header.logo().isNull()) {
		// The buffer writes the PNG straight into the byte array of the document.
		QBuffer buffer(&document.header.logoPng);
		if (buffer.open(QIODevice::WriteOnly))
			m_header.logo().save(&buffer, "PNG");
		document.header.logoHeightMm = m_header.logoHeightMM();
	}
	document.footer.visible = !m_footer.isHidden();
	document.footer.leftText = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
	document.footer.centerText = m_footer.footerText();
	document.footer.showPageNumbers = m_showPageNumbers;
	document.footer.skipFooterOnFirstPage = skipFirst;

	// A split frame yields one semantic frame per page part, all with the same kind.
	for (const FrameInfo & info : m_frameInfos) {
		if (info.frame == nullptr || info.page == 0 || info.frame->isHidden())
			continue;
		SemanticFrame frame;
		frame.frameKind = info.frameKind;
		frame.page = info.page;
		frame.onNewPage = info.frame->onNewPage();
		frame.blocks = info.frame->semanticBlocks();
		document.frames.push_back(frame);
	}
	return document;
}


void Report::setDrawItemRect(bool on) {
	m_drawItemRect = on;
	m_header.setDrawItemRect(on);
	m_footer.setDrawItemRect(on);
	// Goes through the placed entries to reach page parts too; m_frames holds registered frames
	// only.
	for (FrameInfo & info : m_frameInfos) {
		if (info.frame != nullptr)
			info.frame->setDrawItemRect(on);
	}
}


void Report::setLogfile(const std::string & fileName) {
	m_logfile = fileName;
	Logger & logger = Logger::instance();
	// An empty name is passed on only while a log is open; otherwise there is nothing to end.
	if (fileName.empty() && !logger.isOpen())
		return;
	logger.setFile(fileName);
}

} // namespace QtVela

#ifndef Chl_ReportFrameTimeLineDataMultiChartVerticalH
#define Chl_ReportFrameTimeLineDataMultiChartVerticalH

#include <cstdint>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_TextFrame.h>

#include "Chl_ReportItemConfiguration.h"

namespace CHL {

/*! A report frame of charts with a caption below them. A derived frame makes its chart items
	(for example a ReportFrameItemTimeLineDataMultiChartVertical) in addChartItems(); update()
	then appends the caption text and measures the frame.
	\code
	class ClimateChartsFrame : public CHL::ReportFrameTimeLineDataMultiChartVertical {
		void updateConfiguration() override { m_configuration.m_fontPointSize = 10; }
		void addChartItems(QPaintDevice * device, double width) override {
			m_items.clear();
			auto * item = new CHL::ReportFrameItemTimeLineDataMultiChartVertical(device, width, width, 2, true,
				0, 0, tr("Time"), tr("Value"), false, m_configuration.m_fontPointSize);
			... fill the charts ...
			addItem(item);
		}
	};
	\endcode
*/
class ReportFrameTimeLineDataMultiChartVertical : public QtVela::ReportFrameBase {
public:
	/*! The caption is a text frame on 'textDocument'. */
	ReportFrameTimeLineDataMultiChartVertical(QtVela::Report * report, QTextDocument * textDocument);
	~ReportFrameTimeLineDataMultiChartVertical() override;

	/*! addChartItems(), then the caption's height for the device and width, then the caption
		as the last item (no page break after it), then the frame height from the items.
		Items are not removed here: a derived frame that is updated more than once starts its
		addChartItems() by clearing m_items.
	*/
	void update(QPaintDevice * device, double width) override;

	/*! Fills m_configuration for the next update; not called by this class. */
	virtual void updateConfiguration() = 0;
	/*! Makes the chart items of the frame for that device and width and adds them. */
	virtual void addChartItems(QPaintDevice * device, double width) = 0;

	/*! The caption below the charts. */
	QtVela::TextFrame & caption() { return m_caption; }
	/*! The caption's height of the last update; 0 before the first. */
	double captionHeight() const { return m_captionHeight; }
	/*! The settings of the derived frame. */
	const ReportItemConfiguration & configuration() const { return m_configuration; }

protected:
	QtVela::TextFrame		m_caption;
	ReportItemConfiguration	m_configuration;
	/*! The space below the caption. */
	double					m_captionSpacing;
	/*! Free for derived frames. */
	std::uint64_t			m_reserved;
	double					m_captionHeight;
};

} // namespace CHL

#endif // Chl_ReportFrameTimeLineDataMultiChartVerticalH

/*
 * Owns the lines given to it; the chart gets a borrowed pointer, null for none.
 */
#include "PlotwiseProfileModel.h"

void PlotwiseProfileModel::setConstructionLines(std::unique_ptr<RESFILE::ConstructionLines2D> lines) {
	m_lines = std::move(lines);
}


const RESFILE::ConstructionLines2D * PlotwiseProfileModel::constructionLines() const {
	return m_lines.get();
}

#pragma once

#include "svg/model/QSvgStructureNode.h"

namespace tyxsvg {

/// Draws the first of its children whose requirements are met.
class QSvgSwitch : public QSvgStructureNode
{
public:
    /// The language is that of the default locale at this moment.
    explicit QSvgSwitch(QSvgNode* parent);

    void draw(QPainter* painter, QSvgExtraStates& states) override;
    Type type() const override { return SWITCH; }

private:
    void init();
    bool qualifies(const QSvgNode* child) const;

    QString m_languagePrefix;
};

} // namespace tyxsvg

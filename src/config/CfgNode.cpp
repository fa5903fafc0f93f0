/*
 * Defines the node base class's virtual destructor out of line.
 */
#include "config/CfgNode.h"

CCfgNode::~CCfgNode() = default;

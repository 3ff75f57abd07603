#pragma once

class SectionRegistry;

// The balance and the payment calendar for their outline items.
void registerBalanceSections(SectionRegistry &registry);

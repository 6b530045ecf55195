#pragma once

class Node;

/// The AdMgr, its three popups, and the HUD's ticket count.
void BuildAds(Node& scene);
/// The ticket count on the corner of a button whose ad can be skipped with a ticket.
void BuildAdTicketBadge(Node& button);

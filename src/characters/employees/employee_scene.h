#pragma once

class Node;

/// Adds `EmployeeMgr`, with the templates of a waiter and of its tip.
void BuildEmployees(Node& scene);

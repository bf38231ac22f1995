/*
 * Declares the statement reader, whose only public entry is parse; because the constructor is
 * private, each call builds its own parser over a freshly tokenized vector. The private methods
 * form three groups: the statement forms, one method per precedence level of conditions, and token
 * helpers that share the cursor m_pos.
 */
#pragma once

#include "store/JetLexer.h"
#include "store/JetSyntax.h"

namespace store {

// Recursive-descent reader of the statements the pages write: select with where and order by,
// insert ... values, update ... set, delete. Throws JetSyntaxError on anything else.
class JetParser
{
public:
    static JetStatement parse(const QString& statement);

private:
    explicit JetParser(std::vector<JetToken> tokens) : m_tokens(std::move(tokens)) {}

    JetStatement statement();
    JetStatement select();
    JetStatement insert();
    JetStatement update();
    JetStatement remove();
    void selectList(JetStatement& result);
    void whereAndOrder(JetStatement& result);
    std::vector<JetOrderItem> orderList();
    std::vector<JetExprPtr> columnList();

    JetExprPtr expression();
    JetExprPtr disjunction();
    JetExprPtr conjunction();
    JetExprPtr negation();
    JetExprPtr predicate();
    JetExprPtr additive();
    JetExprPtr multiplicative();
    JetExprPtr unary();
    JetExprPtr primary();
    JetExprPtr column();

    const JetToken& peek(int ahead = 0) const;
    const JetToken& take();
    bool acceptWord(const char* keyword);
    bool acceptSymbol(const char* symbol);
    void expectWord(const char* keyword);
    void expectSymbol(const char* symbol);
    QString name(const char* what);
    [[noreturn]] void fail(const QString& reason) const;

    // The last token serves as the end: peek and take never move past it.
    std::vector<JetToken> m_tokens;
    size_t m_pos = 0;
    // Current nesting of conditions, checked against MaxDepth.
    int m_depth = 0;
};

} // namespace store

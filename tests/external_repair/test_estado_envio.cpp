// The dispatch's rules on its state, without a window: the check of a save by its action word,
// the next status, what a save writes and the purchase order's fields.

#include "ctrlepf_teste.h"

#include "external_repair/estado_envio.h"

#include <functional>

using external_repair::ConsistenciaEnvio;
using external_repair::EstadoEnvio;
using external_repair::FaltaEnvio;
using external_repair::UnidadeAEnviar;

namespace {

// Each test starts from the state that pronto() builds, which passes the check as it stands. It
// changes only the fields its case is about, hands the state to one of the external_repair
// functions, and compares what is returned or what is left in the state. Some of those functions
// write back into the state they receive, so table rows and separate scenarios build a new one.
// The contracts and prices the expectations rely on, such as contract 2660, are not set in the
// state, so those results also depend on data behind the tests.
class EstadoDoEnvio : public ctrlepf::Teste {
protected:
    static UnidadeAEnviar unidade(const char* os, const char* registro, const char* produto, const char* nome)
    {
        // Fields not listed here keep their defaults. The codes are plain digits, so Latin-1 is
        // enough, while the name is read as UTF-8 because it may carry accents.
        UnidadeAEnviar u;
        u.NR_OS = QString::fromLatin1(os);
        u.NR_CTRLEPF = QString::fromLatin1(registro);
        u.CODPROD = QString::fromLatin1(produto);
        u.NOME_PRODUTO = QString::fromUtf8(nome);
        return u;
    }

    // An outsourcing of orders 6301 and 6302 to the contract supplier "OFICINA TETA", its
    // transport complete: one volume a unit, its carrier named.
    static EstadoEnvio pronto()
    {
        EstadoEnvio e;
        e.acao = QStringLiteral("ENVIAR OFICINA");
        e.PSE.ler(QStringLiteral("651"));
        e.IDtCTRLEPF = QStringLiteral("1");
        e.SIT_ECTRLEPF = QStringLiteral("NORMAL");
        // Braced lists fill the members by position: name, CRS, CMZ, IDtRS and one more. All the
        // values are strings, so reordering the members would put codes in the wrong fields
        // without a compile error.
        e.fornecedor = {QStringLiteral("OFICINA TETA"), QStringLiteral("26340"), QStringLiteral("0"),
                        QStringLiteral("4"), QStringLiteral("1")};
        // The first entry must equal fornecedor.nome, or the check answers FaltaEnvio::Fornecedor.
        // The volume count "2" matches the two units marked below, as the packing 01-NORMAL
        // demands.
        e.escolhas = {QStringLiteral("OFICINA TETA"),        QStringLiteral("POR CONTA DO DESTINATARIO"),
                      QStringLiteral("02-TRANSPORTE TERCEIRO"), QStringLiteral("EM-ENTREGA MATERIAL"),
                      QStringLiteral("01-NORMAL"),           QStringLiteral("2"),
                      QStringLiteral("FRAGIL")};
        e.transporte = {QStringLiteral("1"), QStringLiteral("2631"), QStringLiteral("2"),    QStringLiteral("0"),
                        QStringLiteral("1"), QStringLiteral("26350"), QStringLiteral("TRANSPORTES ENVIO LTDA")};
        // The order of the units matters. The check and the pricing walk them in turn, so tests
        // expect 6302 with product 26311 to be the unit left in the state, and 6301 to be the one
        // named when the supplier has no contract.
        e.marcadas = {unidade("6301", "8301", "26310", "MODULO ENVIO A"),
                      unidade("6302", "8302", "26311", "MODULO ENVIO B")};
        e.QTD_IPRNF = QStringLiteral("2");
        e.NR_ENVIO = QStringLiteral("NOVO");
        return e;
    }

    // Builds the full sentence around a field's label. The supplier, unit, account, volume
    // mismatch and carrier cases expect other texts, so they spell theirs out or leave it
    // unchecked.
    static QString ausente(const char* campo)
    {
        return QStringLiteral("Informação Obrigatoria Ausente !! ") + QString::fromUtf8(campo) +
               QStringLiteral(
                   " !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");
    }
};

TEST_F(EstadoDoEnvio, TheCheckOfASaveFindsTheFirstThingMissingByItsWord)
{
    struct Caso {
        const char* nome;
        // A std::function lets one table hold lambdas with and without captures.
        std::function<void(EstadoEnvio&)> mudar;
        FaltaEnvio falta;
        QString mensagem;  // empty: not checked
    };
    // The message names order 6301, the first unit marked, because the check stops at the first
    // unit that fails.
    const QString semContrato = QStringLiteral(
        "O FORNECEDOR OFICINA SEM CONTRATO ENVIO NÃO TEM CONTRATO ATIVO COM PREÇO POR PRODUTO - A ORDEM DE SERVIÇO "
        "6301 SO PODE SER ENVIADA A UM FORNECEDOR COM CONTRATO ,POR FAVOR ESCOLHA OUTRO FORNECEDOR OU CADASTRE O "
        "CONTRATO DO FORNECEDOR");
    // Changes the supplier and the typed name together. With only one of them changed the names
    // would differ, and the check would stop at Fornecedor before it reached the contract.
    const auto semContratoEnvio = [](EstadoEnvio& e) {
        e.fornecedor = {QStringLiteral("OFICINA SEM CONTRATO ENVIO"), QStringLiteral("26370"), QStringLiteral("0"),
                        QStringLiteral("4"), QStringLiteral("1")};
        e.escolhas.FORNECEDOR = e.fornecedor.nome;
    };
    const Caso casos[] = {
        {"everything there", [](EstadoEnvio&) {}, FaltaEnvio::Nenhuma, {}},
        {"no supplier's name", [](EstadoEnvio& e) { e.escolhas.FORNECEDOR.clear(); }, FaltaEnvio::Fornecedor,
         QStringLiteral("Nome do Fornecedor de Serviço")},
        {"a name typed over the chosen supplier",
         [](EstadoEnvio& e) { e.escolhas.FORNECEDOR = QStringLiteral("OFICINA TETA X"); }, FaltaEnvio::Fornecedor,
         {}},
        {"no unit marked", [](EstadoEnvio& e) { e.marcadas.clear(); }, FaltaEnvio::Itens,
         QStringLiteral("Itens do Envio")},
        {"a supplier without contract", semContratoEnvio, FaltaEnvio::Conta, semContrato},
        {"a product the head office's contract does not price",
         [](EstadoEnvio& e) {
             // Here the first unit gets through and the second fails, so the message names 6302
             // and product 26311 where the case without a contract names 6301.
             e.fornecedor = {QStringLiteral("OFICINA REDE"), QStringLiteral("26360"), QStringLiteral("0"),
                             QStringLiteral("4"), QStringLiteral("3")};
             e.escolhas.FORNECEDOR = e.fornecedor.nome;
         },
         FaltaEnvio::Conta,
         QStringLiteral("O PRODUTO 26311-MODULO ENVIO B DA ORDEM DE SERVIÇO 6302 NÃO TEM PREÇO NO CONTRATO 2660 DO "
                        "FORNECEDOR OFICINA REDE ,POR FAVOR CADASTRE O PREÇO DO PRODUTO NO CONTRATO OU ESCOLHA OUTRO "
                        "FORNECEDOR")},
        {"an RMA record type outsourced", [](EstadoEnvio& e) { e.IDtCTRLEPF = QStringLiteral("3"); },
         FaltaEnvio::Conta, QStringLiteral("Selecione Items de Mesmo cCSF ,Para a Correta Geração ")},
        {"the warranty of an outsourcing asks no contract",
         [&](EstadoEnvio& e) {
             // The same supplier is refused with FaltaEnvio::Conta a few rows above. Only
             // IDtCTRLEPF "2" makes the difference, so this row shows that the contract is not
             // asked for.
             semContratoEnvio(e);
             e.IDtCTRLEPF = QStringLiteral("2");
         },
         FaltaEnvio::Nenhuma, {}},
        {"an RMA asks no contract",
         [&](EstadoEnvio& e) {
             // Again the supplier without a contract, now let through by the action word alone.
             semContratoEnvio(e);
             e.acao = QStringLiteral("AUTORIZAR RMA");
         },
         FaltaEnvio::Nenhuma, {}},
        {"no modality code", [](EstadoEnvio& e) { e.transporte.ModFrete.clear(); }, FaltaEnvio::Modalidade,
         ausente("Modalidade de Frete")},
        {"no modality chosen", [](EstadoEnvio& e) { e.escolhas.MODALIDADE_FRETE.clear(); }, FaltaEnvio::Modalidade,
         {}},
        {"no freight account", [](EstadoEnvio& e) { e.transporte.cFrete.clear(); }, FaltaEnvio::NomeFrete,
         ausente("Nome do Frete")},
        {"the customer collects: no freight account nor carrier",
         [](EstadoEnvio& e) {
             // Under ModFrete "1", an empty cFrete gives NomeFrete and an empty cTP gives
             // Transportador. With "9" both may be empty at once.
             e.transporte.ModFrete = QStringLiteral("9");
             e.transporte.cFrete.clear();
             e.escolhas.NOME_FRETE.clear();
             e.transporte.cTP.clear();
         },
         FaltaEnvio::Nenhuma, {}},
        {"no exit kind", [](EstadoEnvio& e) { e.transporte.IDtCTRLS.clear(); }, FaltaEnvio::TipoSaida,
         ausente("Tipo de Ctrle de Saida")},
        {"no packing", [](EstadoEnvio& e) { e.transporte.IDtEMB.clear(); }, FaltaEnvio::Embalagem,
         ausente("Tipo de Embalagem")},
        {"no volumes", [](EstadoEnvio& e) { e.escolhas.QTD_VOL.clear(); }, FaltaEnvio::Volumes,
         ausente("Qtde de Volume")},
        {"more volumes than units in the normal packing",
         [](EstadoEnvio& e) { e.escolhas.QTD_VOL = QStringLiteral("3"); }, FaltaEnvio::VolumesRecusados,
         QStringLiteral("Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido - A EMBALAGEM "
                        "01-NORMAL PEDE UM VOLUME POR UNIDADE: 2 UNIDADE(S), 3 VOLUME(S) INFORMADO(S)")},
        {"no carrier", [](EstadoEnvio& e) { e.transporte.cTP.clear(); }, FaltaEnvio::Transportador,
         QStringLiteral("POR FAVOR INFORME O TRANSPORTADOR")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new state for each row keeps one row's change, and whatever the check writes, out of
        // the next.
        EstadoEnvio e = pronto();
        c.mudar(e);
        const ConsistenciaEnvio r = external_repair::CONSISTIR_ENVIO(e);
        EXPECT_EQ(r.falta, c.falta);
        // aprovado() has to agree with falta: true for Nenhuma and false for any other value.
        EXPECT_EQ(r.aprovado(), c.falta == FaltaEnvio::Nenhuma);
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(r.mensagem, c.mensagem);
        }
    }
}

TEST_F(EstadoDoEnvio, TheCheckLeavesTheAccountTheSwitchAndTheUnitCheckedLastInTheState)
{
    EstadoEnvio e = pronto();
    // A stale account, so that the "1" expected below can only have been written by the check.
    e.cCSF.ler(QStringLiteral("9"));
    ASSERT_TRUE(external_repair::CONSISTIR_ENVIO(e).aprovado());
    EXPECT_EQ(QString(e.cCSF.texto()), "1");
    EXPECT_EQ(e.OCF_CONFIGURADO, "N");  // the installation's switch
    EXPECT_EQ(e.NR_OS, "6302");
    EXPECT_EQ(e.CODPROD, "26311");

    // an RMA: the RMA's account, no switch read, no unit priced
    EstadoEnvio rma = pronto();
    // pronto() sets neither the switch nor NR_OS, so finding them still empty shows that the check
    // left them alone.
    rma.acao = QStringLiteral("AUTORIZAR RMA");
    ASSERT_TRUE(external_repair::CONSISTIR_ENVIO(rma).aprovado());
    EXPECT_EQ(QString(rma.cCSF.texto()), "4");
    EXPECT_EQ(rma.OCF_CONFIGURADO, "");
    EXPECT_EQ(rma.NR_OS, "");

    // a name typed over the supplier empties its keys, not the name they were chosen by
    EstadoEnvio outro = pronto();
    // "OFICINA" is only the start of the chosen name. The comparison is with the whole name, so a
    // partial match still drops the keys.
    outro.escolhas.FORNECEDOR = QStringLiteral("OFICINA");
    external_repair::CONSISTIR_ENVIO(outro);
    EXPECT_EQ(outro.fornecedor.nome, "OFICINA TETA");
    EXPECT_EQ(outro.fornecedor.CRS, "");
    EXPECT_EQ(outro.fornecedor.CMZ, "");
    EXPECT_EQ(outro.fornecedor.IDtRS, "");

    // a word that is no save checks nothing and changes nothing
    EstadoEnvio sel = pronto();
    sel.acao = QStringLiteral("SEL");
    sel.cCSF.ler(QStringLiteral("9"));
    // A save with no unit marked would be refused with FaltaEnvio::Itens. Approval here, with the
    // stale "9" kept, shows that the word is looked at first.
    sel.marcadas.clear();
    EXPECT_TRUE(external_repair::CONSISTIR_ENVIO(sel).aprovado());
    EXPECT_EQ(QString(sel.cCSF.texto()), "9");
}

TEST_F(EstadoDoEnvio, TheNextStatusFollowsTheWordTheAccountAndThePurchaseOrder)
{
    struct Caso {
        const char *acao, *pse, *cCSF, *chave, *contrato;
        const char* esperado;  // "": refused
    };
    // The first row holds all that 770 needs: the outsourcing word, account 1, switch "S" and a
    // contract other than "0". The next three each break one of these and fall to 382.
    const Caso casos[] = {
        {"ENVIAR OFICINA", "651", "1", "S", "2640", "770"}, {"ENVIAR OFICINA", "651", "1", "N", "2640", "382"},
        {"ENVIAR OFICINA", "651", "1", "S", "0", "382"},    {"ENVIAR OFICINA", "651", "3", "S", "2640", "382"},
        {"AUTORIZAR RMA", "650", "4", "S", "2640", "382"},  {"SEL", "651", "1", "S", "2640", ""},
    };
    for (const Caso& c : casos) {
        EstadoEnvio e = pronto();
        e.acao = QString::fromLatin1(c.acao);
        e.PSE.ler(QString::fromLatin1(c.pse));
        // The check is not run here, so the account, the switch and the contract that the status
        // depends on are put in by hand.
        e.cCSF.ler(QString::fromLatin1(c.cCSF));
        e.OCF_CONFIGURADO = QString::fromLatin1(c.chave);
        e.ocf.LBLNR_CTRATO = QString::fromLatin1(c.contrato);
        const external_repair::ProximoStatus p = external_repair::STATUS_DO_ENVIO(e);
        EXPECT_EQ(p.SPS, c.esperado) << c.acao << " " << c.cCSF << " " << c.chave << " " << c.contrato;
        // The first character of an empty C string is its terminator, so this is true just for the
        // refused row.
        EXPECT_EQ(p.recusado(), *c.esperado == 0) << c.acao;
    }
}

TEST_F(EstadoDoEnvio, TheSaveWritesTheStateItsUnitsAndItsContract)
{
    EstadoEnvio e = pronto();
    e.SPS_NEW.ler(QStringLiteral("382"));
    e.ocf.LBLNR_CTRATO = QStringLiteral("2640");
    const external_repair::EnvioCtrlepf envio = external_repair::ENVIO_DO_ESTADO(e);
    const external_repair::LoteEnvio& l = envio.lote;
    // Putting the fields in one list compares them all at once. The order must match the expected
    // list below, and the "382" near its end comes from SPS_NEW.
    const QStringList lote = {l.IDtCTRLEPF, l.SIT_ECTRLEPF, l.IDtRS, l.CRS,  l.CMZ, l.ModFrete, l.cFrete,
                              l.cTP,        l.IDtCTRLS,     l.IDtEMB, l.QTD_VOL, l.TTCM, l.SPS, l.OBSERVACAO};
    EXPECT_EQ(lote, (QStringList{"1", "NORMAL", "4", "26340", "0", "1", "2631", "26350", "2", "1", "2", "0", "382",
                                 "FRAGIL"}));
    EXPECT_EQ(envio.NR_CTRATO, "2640");
    EXPECT_FALSE(envio.RMA);
    // ASSERT stops the test here if the count is wrong, since the lines below index the second
    // unit.
    ASSERT_EQ(envio.unidades.size(), 2u);
    // The codes are text in the state and numbers in the save: "8302" becomes 8302.
    EXPECT_EQ(envio.unidades[1].NR_CTRLEPF, 8302);
    EXPECT_EQ(envio.unidades[1].NR_OS, 6302);
    EXPECT_EQ(envio.unidades[1].CODPROD, 26311);

    // any process but the workshop's is an RMA to the supplier
    e.PSE.ler(QStringLiteral("650"));
    // The action word is still ENVIAR OFICINA, so the flag follows PSE and not the word.
    EXPECT_TRUE(external_repair::ENVIO_DO_ESTADO(e).RMA);
}

TEST_F(EstadoDoEnvio, ThePurchaseOrderReadsTheStateAndASaveWorksItsFieldsOutAnew)
{
    // what the order's procedures read comes from the state, not from an earlier order's copy
    EstadoEnvio e = pronto();
    e.cCSF.ler(QStringLiteral("1"));
    // Leftovers that differ from the state's own account "1" and supplier "26340", so a copy
    // carried over would show.
    e.ocf.LBLcCSF = QStringLiteral("3");
    e.ocf.LBLcFor = QStringLiteral("26370");
    const external_repair::TelaOcf t = external_repair::OCF_DO_ESTADO(e);
    EXPECT_EQ(t.LBLcCSF, "1");
    EXPECT_EQ(t.LBLcFor, "26340");
    EXPECT_EQ(t.LBLPSE, "651");
    EXPECT_EQ(t.LBLNR_ENVIO, "NOVO");
    EXPECT_EQ(t.LBLcTP, "26350");

    // without the switch: a save empties what an earlier save worked out, a lookup keeps it
    for (const bool salvando : {true, false}) {
        EstadoEnvio s = pronto();
        s.OCF_CONFIGURADO = QStringLiteral("N");
        s.ocf.LBLNR_OCF = QStringLiteral("99");
        s.ocf.LBLNR_CTRATO = QStringLiteral("2640");
        // The flag decides whether the old order number and contract are emptied. LBLcMO and
        // LBLCFMO are filled in either way.
        external_repair::PREPARAR_OCF_DO_ESTADO(s, salvando);
        EXPECT_EQ(s.ocf.LBLNR_OCF, salvando ? "" : "99") << salvando;
        EXPECT_EQ(s.ocf.LBLNR_CTRATO, salvando ? "" : "2640") << salvando;
        EXPECT_EQ(s.ocf.LBLcMO, "1");
        EXPECT_EQ(s.ocf.LBLCFMO, "1,00");
    }

    // under the switch the contract prices the units: the unit priced last is the state's unit
    EstadoEnvio c = pronto();
    // Set by hand because the check, which would write the account, is not run in this test.
    c.cCSF.ler(QStringLiteral("1"));
    c.OCF_CONFIGURADO = QStringLiteral("S");
    external_repair::PREPARAR_OCF_DO_ESTADO(c, true);
    // No contract was set in this state, so 2640 was found by the preparation. The total "200,00"
    // covers both marked units and is text with a decimal comma.
    EXPECT_EQ(c.ocf.LBLNR_CTRATO, "2640");
    EXPECT_EQ(c.ocf.LBLvOCF, "200,00");
    EXPECT_EQ(c.NR_OS, "6302");
    EXPECT_EQ(c.CODPROD, "26311");
    // Asked after the preparation, when account 1, switch "S" and contract 2640 are all in the
    // state, the same combination that leads to status 770.
    EXPECT_TRUE(external_repair::GERA_OCF(c));
}

}  // namespace

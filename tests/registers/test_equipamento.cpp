// The equipment types, product classes and brand links: the writers, the name checks and the
// searches; and the customers' entry checks.

#include "support/oficina.h"
#include "support/suporte.h"

#include "registers/customer/cliente.h"
#include "registers/equipment/equipamento.h"
#include "registers/equipment/leitura_equipamento.h"
#include "registers/comum/classificacao.h"

using namespace plataforma;
using namespace registers;
using suporte::consultar;
using suporte::contar;
using suporte::executar;
using Recordset = plataforma::db::Recordset;

namespace {

// The fixture adds nothing of its own. Its tests lean on rows they never insert: types 5 NOTEBOOK,
// 6 MONITOR and 7 IMPRESSORA, classes 1 to 3, and brand 2401 ACMEBOOK of ACME. A change to those
// rows changes the results expected here.
class Equipamento : public oficina::Teste {};

TEST_F(Equipamento, TypesAndClassesAreWrittenWithTheUserAndCheckedByActiveNames)
{
    // The call passes only a name, so user 7 and the moment 17/12/2026 10:00:00 checked below come
    // from the session the fixture sets up, not from an argument.
    const long long eqp = INCLUIR_EQUIPAMENTO("PLOTTER");
    Recordset rs = consultar("SELECT * FROM sis_produto_servico_eqp WHERE EQP = ?", {eqp});
    EXPECT_EQ(rs["NOME_EQP"].texto(), "PLOTTER");
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["DT_EM"].texto(), "17/12/2026");
    EXPECT_EQ(rs["HR_EM"].texto(), "10:00:00");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");

    // The second argument is the key to leave out of the check: nullopt for a new record, the
    // record's own key when it is being changed, so that saving it under its present name is not
    // taken for a duplicate.
    EXPECT_TRUE(EQUIPAMENTO_COM_NOME("NOTEBOOK", std::nullopt));
    EXPECT_FALSE(EQUIPAMENTO_COM_NOME("NOTEBOOK", 5));            // itself
    EXPECT_FALSE(EQUIPAMENTO_COM_NOME("SCANNER", std::nullopt));  // deleted
    EXPECT_TRUE(CLASSE_COM_NOME("PLACA", 2));                     // the other type's PLACA
    EXPECT_FALSE(CLASSE_COM_NOME("BATERIA", 3));

    const long long clprod = INCLUIR_CLASSE("LINHA PRO", 5);
    // The name stays and only the type goes from 5 to 6. The class is read again afterwards, so
    // the check sees the stored row.
    ALTERAR_CLASSE(clprod, "LINHA PRO", 6);  // a class moves to another type
    rs = LER_CLASSE(clprod);
    EXPECT_EQ(rs["EQP"].inteiro(), 6);
    EXPECT_EQ(TIPO_DA_CLASSE(rs["EQP"], rs["NOME_EQP"]), "6-MONITOR");
    // The hyphen follows the code even when no name was found. Only a null code gives an empty
    // text.
    EXPECT_EQ(TIPO_DA_CLASSE(Valor(9), Valor()), "9-");
    EXPECT_EQ(TIPO_DA_CLASSE(Valor(), Valor()), "");

    EXCLUIR_CLASSE(clprod);
    // Reading by key finds nothing once the class is deleted. The type below is counted straight
    // from the table, because its row stays there marked 'X'.
    EXPECT_TRUE(LER_CLASSE(clprod).eof());
    EXCLUIR_EQUIPAMENTO(eqp);
    EXPECT_EQ(contar("sis_produto_servico_eqp", "EQP = ? AND SIT_REG = 'X'", {eqp}), 1);
}

TEST_F(Equipamento, TheClassSearchKeepsDeletedTypesNamesAndAppliesTheOrder)
{
    // Type 7 is marked deleted before any search. Class 1 belongs to it and must still come back
    // as "7-IMPRESSORA", so the search may not drop or blank the types that are no longer active.
    executar("UPDATE sis_produto_servico_eqp SET SIT_REG = 'X' WHERE EQP = 7");
    // Turns each row into "class:type" in the order read, so the comparisons below check the
    // sorting as well as the rows found.
    auto codigos = [](Recordset rs) {
        QStringList r;
        for (; !rs.eof(); rs.moveNext()) r << rs["CLPROD"].texto() + ":" + TIPO_DA_CLASSE(rs["EQP"], rs["NOME_EQP"]);
        return r;
    };
    EXPECT_EQ(codigos(PESQUISAR_CLASSES("A", Casamento::QualquerParte, "Codigo")),
              (QStringList{"1:7-IMPRESSORA", "2:5-NOTEBOOK", "3:5-NOTEBOOK"}));
    // By description BATERIA (3) comes before the two classes named PLACA, and those two come out
    // as 1, then 2.
    EXPECT_EQ(codigos(PESQUISAR_CLASSES("A", Casamento::QualquerParte, QStringLiteral("Descrição"))),
              (QStringList{"3:5-NOTEBOOK", "1:7-IMPRESSORA", "2:5-NOTEBOOK"}));
    EXPECT_EQ(codigos(PESQUISAR_CLASSES("BAT", Casamento::Comeco, "Codigo")), QStringList{"3:5-NOTEBOOK"});
    // "PLAC_" matched at the end stands for PLAC and exactly one more character, which PLACA
    // satisfies. If the search escaped the underscore, no class would be found.
    EXPECT_EQ(codigos(PESQUISAR_CLASSES("PLAC_", Casamento::Fim, "Codigo")),  // "_" keeps its meaning
              (QStringList{"1:7-IMPRESSORA", "2:5-NOTEBOOK"}));
}

TEST_F(Equipamento, ALinkIsStoredOncePerPairEvenWhenCancelled)
{
    // The pair exists although its link is cancelled, because the check does not look at the
    // status. The inclusion relies on the same rule and returns no key for such a pair.
    EXPECT_TRUE(RELACAO_EXISTE(2401, 6));  // cancelled
    EXPECT_FALSE(INCLUIR_RELACAO(2401, 6));
    const auto chave = INCLUIR_RELACAO(2401, 7);
    ASSERT_TRUE(chave);
    // MONITOR is absent because its link to this brand is the cancelled one: the list shows active
    // links, while the existence check above counts both kinds.
    EXPECT_EQ(LISTAR_EQUIPAMENTOS_MARCA(2401), QStringList{"IMPRESSORA"});
    EXPECT_FALSE(INCLUIR_RELACAO(2401, 7));
    EXPECT_EQ(contar("sis_produto_fabr_marca_eqp", "cMAR = 2401 AND EQP = 7"), 1);

    Recordset rs = LER_RELACAO(*chave);
    EXPECT_EQ(rs["FABRICANTE"].texto(), "ACME");
    EXPECT_EQ(rs["MARCA"].texto(), "ACMEBOOK");
    // From here the link is gone for the reader by key and for the brand's list alike.
    CANCELAR_RELACAO(*chave);
    EXPECT_TRUE(LER_RELACAO(*chave).eof());
    EXPECT_TRUE(LISTAR_EQUIPAMENTOS_MARCA(2401).isEmpty());
}

TEST_F(Equipamento, ALinkReachesItsRegisterAsItsGridRowAndItsShownRecord)
{
    const auto chave = INCLUIR_RELACAO(2401, 7);
    ASSERT_TRUE(chave);
    // The grid carries keys as text, so the numeric key is converted once and compared with both
    // the row's key and its first cell.
    const QString id = QString::number(*chave);

    // the grid's columns: key, manufacturer, brand, type code, type name; the row's key the link's
    const std::vector<LinhaRegistro> linhas = LINHAS_RELACOES("MARCA", "ACMEBOOK", "Codigo");
    // The size is asserted, not just expected, because linhas[0] is read next. One row also means
    // that the brand's cancelled link to MONITOR is left out.
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].chave, id);
    EXPECT_EQ(linhas[0].celulas(), (QStringList{id, "ACME", "ACMEBOOK", "7", "IMPRESSORA"}));

    // The record holds its codes as text. Manufacturer and brand both have the code 2401 here, so
    // it is the names that tell the two apart.
    const auto relacao = BUSCAR_RELACAO(*chave);
    ASSERT_TRUE(relacao);
    EXPECT_EQ(relacao->cFABR, "2401");
    EXPECT_EQ(relacao->FABRICANTE, "ACME");
    EXPECT_EQ(relacao->cMAR, "2401");
    EXPECT_EQ(relacao->MARCA, "ACMEBOOK");
    EXPECT_EQ(relacao->EQP, "7");
    EXPECT_EQ(relacao->NOME_EQP, "IMPRESSORA");

    // Cancelling must take the link out of both ways of reaching it, the record by key and the
    // grid's search.
    CANCELAR_RELACAO(*chave);
    EXPECT_FALSE(BUSCAR_RELACAO(*chave));
    EXPECT_TRUE(LINHAS_RELACOES("MARCA", "ACMEBOOK", "Codigo").empty());
}

TEST_F(Equipamento, TheLinkSearchFiltersAndOrdersByTheChosenField)
{
    auto chaves = [](Recordset rs) {
        QStringList r;
        for (; !rs.eof(); rs.moveNext()) r << rs["MARCA"].texto() + "/" + rs["NOME_EQP"].texto();
        return r;
    };
    // "A" is matched anywhere in the brand, as BETA shows. The rows are ordered by brand, and
    // within ALFA the types come as 5, 6 and 7, not by their names.
    EXPECT_EQ(chaves(PESQUISAR_RELACOES("MARCA", "A", QStringLiteral("Descrição"))),
              (QStringList{"ALFA/NOTEBOOK", "ALFA/MONITOR", "ALFA/IMPRESSORA", "BETA/IMPRESSORA"}));
    EXPECT_EQ(chaves(PESQUISAR_RELACOES("EQUIPAMENTO", "MONI", "Codigo")), QStringList{"ALFA/MONITOR"});
    EXPECT_EQ(chaves(PESQUISAR_RELACOES("FABRICANTE", "FABRICANTE N", "Codigo")), QStringList{"ALFA/IMPRESSORA"});
    // The apostrophe must reach the database as part of the searched text. The search then ends
    // with no rows instead of an SQL error.
    EXPECT_TRUE(PESQUISAR_RELACOES("MARCA", "D'A", "Codigo").eof());
}

// --- the customer's entry checks

class ConsisteCliente : public oficina::Teste {
protected:
    // A head office that passes every check.
    static ItensCliente valido()
    {
        // Each case below spoils one part of this entry, so every field has to pass by itself.
        // Class "J" makes the CNPJ the document required, which is why the CPF can stay an empty
        // mask, and "9-SEM FRETE" asks for neither a freight kind nor a carrier.
        ItensCliente c;
        c.cadastro = "MATRIZ";
        c.idCadastro = "3";
        c.nome = "NOVA EMPRESA LTDA";
        c.endereco = "RUA DAS FLORES";
        c.complementoEndereco = "100";
        c.bairro = "CENTRO";
        c.regiao = "CENTRAL";
        c.cidade = "SAO PAULO";
        c.estado = "SP";
        c.classe = "J";
        c.modalidadeFrete = "9-SEM FRETE";
        // The check digits are right: the first weighted sum is 222, remainder 2 by 11, giving 9;
        // the second is 237, remainder 6, giving 5. The "cnpj digits" case changes the last one to
        // 6.
        c.cnpj = "12.345.678/0001-95";
        c.cpf = "___.___.___-__";
        c.indicadorIE = "1";
        return c;
    }
};

TEST_F(ConsisteCliente, TheChecksRunInOrderAndTheFirstFailureEndsThem)
{
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
    const int titulado = ui::INFORMACAO;
    const int simples = ui::OK_SOMENTE;
    using C = CampoCliente;
    // One refusal: the change that provokes it, the message with its style and title, and the
    // field that must receive the focus. Nenhum means that the check names no field.
    struct Caso {
        const char* nome;
        std::function<void(ItensCliente&)> mudar;
        const char* mensagem;  // nullptr: refused without a message
        int estilo;
        bool comTitulo;
        CampoCliente foco;
    };
    // The "kind" case empties the whole entry, so many checks would fail, yet only the message
    // about the kind may appear. That is what shows that the first failure ends the checks.
    const Caso casos[] = {
        {"kind", [](ItensCliente& c) { c = {}; }, "É OBRIGARIO INFORMAR O TIPO DE CLIENTE !", titulado, true,
         C::TipoCliente},
        {"name", [](ItensCliente& c) { c.nome.clear(); }, "É Obrigatório Informar o Nome do Cliente !", titulado, true,
         C::Nome},
        {"duplicate", [](ItensCliente& c) { c.nome = "UNICA SA"; },
         "O CLIENTE INFORMADO JA POSSUI CADASTRO,DESCRIÇAO IGUAL DETECTADO NO BANCO DE DADOS!", titulado, true,
         C::Nome},
        {"street", [](ItensCliente& c) { c.complementoEndereco.clear(); },
         "É Obrigatório Informar o Endereço Completo do cliente !", titulado, true, C::Endereco},
        {"district", [](ItensCliente& c) { c.bairro.clear(); }, "É Obrigatório Informar o Bairro do cliente !",
         titulado, true, C::Nenhum},
        {"region", [](ItensCliente& c) { c.regiao.clear(); }, "É Obrigatório Informar a Região !", titulado, true,
         C::Regiao},
        {"city", [](ItensCliente& c) { c.cidade.clear(); }, "É Obrigatório Informar a Cidade do cliente !", titulado,
         true, C::Cidade},
        {"state", [](ItensCliente& c) { c.estado.clear(); }, "É Obrigatório Informar O ESTADO DA CIDADE do cliente !",
         titulado, true, C::Cidade},
        {"class", [](ItensCliente& c) { c.classe.clear(); }, "FAVOR INFORMAR A CLASSE DO CLIENTE !", simples, false,
         C::Nenhum},
        {"freight", [](ItensCliente& c) { c.modalidadeFrete.clear(); }, "FAVOR INFORMAR A MODALIDADE DO FRETE !",
         titulado, true, C::Nenhum},
        {"freight kind", [](ItensCliente& c) { c.modalidadeFrete = "0-EMITENTE"; }, "FAVOR INFORMAR O TIPO DE FRETE !",
         titulado, true, C::Nenhum},
        {"carrier",
         [](ItensCliente& c) {
             // Freight "0-EMITENTE" without a kind stops at the "freight kind" case above, so the
             // kind must be filled in for the missing carrier to be reached.
             c.modalidadeFrete = "0-EMITENTE";
             c.tipoFrete = "TRANSPORTADORA";
         },
         "FAVOR INFORMAR A TRANSPORTADORA !", titulado, true, C::Nenhum},
        {"cnpj", [](ItensCliente& c) { c.cnpj = "__.___.___/____-__"; }, "POR FAVOR INFORMAR O CNPJ", simples, false,
         C::Nenhum},
        {"cnpj digits", [](ItensCliente& c) { c.cnpj = "12.345.678/0001-96"; }, nullptr, 0, false, C::Nenhum},
        {"cpf", [](ItensCliente& c) { c.classe = "F"; }, "POR FAVOR INFORMAR O CPF", simples, false, C::Nenhum},
        {"cpf digits",
         [](ItensCliente& c) {
             // The class is accepted written out as well as by its letter "F". The CPF differs
             // from the valid 529.982.247-25 only in its last check digit.
             c.classe = "PESSOA FISICA";
             c.cpf = "529.982.247-26";
         },
         nullptr, 0, false, C::Nenhum},
        {"ie indicator", [](ItensCliente& c) { c.indicadorIE.clear(); }, "POR FAVOR INFORMAR O INDICADOR DE IE",
         simples, false, C::IndicadorIE},
        {"document registered", [](ItensCliente& c) { c.cnpj = "11.444.777/0001-61"; },
         "ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 9001-CLIENTE ANTIGO SA",
         simples, false, C::Nenhum},
        {"person registered",
         [](ItensCliente& c) {
             // The class must change along with the number: under "J" the CNPJ would be examined
             // instead. The digits are valid, so the entry gets past them to the search among
             // registered customers.
             c.classe = "F";
             c.cpf = "529.982.247-25";
         },
         "ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 9002-PESSOA ANTIGA",
         simples, false, C::Nenhum},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh entry for each case keeps one case's change from reaching the next.
        ItensCliente itens = valido();
        c.mudar(itens);
        // The expected message has to be set before CONSISTE runs, since it is shown during the
        // call. A case refused without a message sets none.
        if (c.mensagem) mensagens.esperar(QString::fromUtf8(c.mensagem), c.estilo, c.comTitulo ? titulo : QString());
        const VerificacaoCliente r = CONSISTE(itens, "INCLUIR");
        // The refusal is reported through the global G_VER, while the returned value carries the
        // focus and the duplicate's answer.
        EXPECT_EQ(G_VER, "VER");
        EXPECT_EQ(r.foco, c.foco);
        EXPECT_TRUE(mensagens.consumido());
        mensagens.limpar();
    }
    // G_VER still holds "VER" from the last case, so an empty value here shows that a passing call
    // resets it.
    const VerificacaoCliente r = CONSISTE(valido(), "INCLUIR");
    EXPECT_EQ(G_VER, "");
    EXPECT_EQ(r.duplicado, "");
}

TEST_F(ConsisteCliente, TheDuplicateNameIsLookedForOnlyForAHeadOfficeOutsideAnAlteration)
{
    // With "INCLUIR" and a head office this name is refused, as the "duplicate" case shows. Here
    // first the operation and then the kind of entry is changed, and either one is enough to skip
    // the search.
    ItensCliente c = valido();
    c.nome = "UNICA SA";
    EXPECT_EQ(CONSISTE(c, "ALTERAR").duplicado, "");  // not looked for
    EXPECT_EQ(G_VER, "");
    c.cadastro = "FILIAL";
    EXPECT_EQ(CONSISTE(c, "INCLUIR").duplicado, "");
    EXPECT_EQ(G_VER, "");

    // "S" is an exact match and an empty text means that nothing was found. The second argument
    // narrows the search: the same name is found under kind 3 and not under 4.
    EXPECT_EQ(CONSISTE_DESCRICAO("UNICA SA", "3"), "S");
    EXPECT_EQ(CONSISTE_DESCRICAO("UNICA SA", "4"), "");
    // the last row read decides: the lower-case name read after the exact one
    EXPECT_EQ(CONSISTE_DESCRICAO("DUPLICADA LTDA", "3"), "N");
    EXPECT_EQ(CONSISTE_DESCRICAO("D'ALVA", "3"), "");
}

}  // namespace
